// Alpha conversions; opaque pixels, the common case, are left alone.
#include "engine/render/detail/AlphaConversion.h"

namespace engine::detail {

// Converts ARGB pixels in place between straight and premultiplied alpha. Premultiplying rounds
// down and the way back rounds to nearest, so a round trip can lose a little: at alpha 128, 200
// becomes 100 and returns as 199.
void premultiplyArgb(uint32_t* pixels, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i], a = p >> 24;
        if (a == 255) continue;
        const uint32_t r = ((p >> 16) & 0xFF) * a / 255, g = ((p >> 8) & 0xFF) * a / 255,
                       b = (p & 0xFF) * a / 255;
        pixels[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
}

void unpremultiplyArgb(uint32_t* pixels, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i], a = p >> 24;
        if (a == 255) continue;
        // Keeps the division below from dividing by zero; a fully transparent pixel has no colour
        // to recover.
        if (a == 0) {
            pixels[i] = 0;
            continue;
        }
        // A channel above its alpha would give more than 255 and spill into the neighbouring
        // channel, so it is capped.
        auto channel = [a](uint32_t c) { return c >= a ? 255u : (c * 255 + a / 2) / a; };
        pixels[i] = (a << 24) | (channel((p >> 16) & 0xFF) << 16) |
                    (channel((p >> 8) & 0xFF) << 8) | channel(p & 0xFF);
    }
}

}  // namespace engine::detail
