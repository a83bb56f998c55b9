// What the GL surface is asked for: the bits of each colour channel, of depth and of stencil, and
// how many samples a pixel takes. The application sets them before its frame is made; the
// platform asks SDL for them when it makes the surface, and SDL picks the nearest it has.
#pragma once

namespace engine {

struct GLContextAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 24, stencil = 8;
    int multisamplingCount = 0;  // 0: no multisampling
};

void setGLContextAttrs(const GLContextAttrs& attrs);
[[nodiscard]] GLContextAttrs getGLContextAttrs();

namespace detail {
// Hands the attributes to SDL; call with SDL's video up, before the GL window is made.
void requestGLContextAttrs();
}  // namespace detail

}  // namespace engine
