// Headless frames drawn by SDL's OpenGL ES 2 renderer with no display at all: SDL's offscreen
// video driver over Mesa's EGL (llvmpipe from Debian), a hidden window whose EGL surface is the
// frame. It draws what a phone's GLES2 renderer draws, custom blend functions included, and far
// faster than SDL's software renderer. Where there is no EGL the caller falls back to that.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine::detail {

class GlesOffscreen {
public:
    GlesOffscreen() = default;
    ~GlesOffscreen();
    GlesOffscreen(const GlesOffscreen&) = delete;
    GlesOffscreen& operator=(const GlesOffscreen&) = delete;

    // A frame of that many pixels; false, with the reason in why(), when it cannot be had.
    bool open(Size pixels);
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
    [[nodiscard]] const std::string& why() const { return why_; }

private:
    bool fail(const std::string& what);
    void close();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string why_;
};

// The index of SDL's render driver of that name ("opengles2", "opengl"), or -1.
[[nodiscard]] int renderDriverIndex(const char* name);

}  // namespace engine::detail
