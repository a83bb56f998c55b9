// Opening and measuring the desktop window.
#include "engine/platform/DesktopWindow.h"

#include "engine/core/Log.h"
#include "engine/platform/GLContextAttrs.h"
#include "engine/platform/GlesOffscreen.h"
#include "engine/render/SoftwareTarget.h"

#include <SDL.h>

namespace engine::detail {

// The renderer goes first because it draws into the window. Either may be null when open() failed
// part way.
DesktopWindow::~DesktopWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool DesktopWindow::open(const std::string& title, Size size) {
    requestGLContextAttrs();
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (!window_) {
        error_ = SDL_GetError();
        return false;
    }
    // OpenGL ES 2 draws what a phone draws; desktop OpenGL next; the software renderer (which
    // draws the same picture, slower and without custom blend functions) last.
    enableRenderBatching();  // SDL turns batching off when a driver is picked by name
    for (const char* name : {"opengles2", "opengl"}) {
        const int driver = renderDriverIndex(name);
        if (driver < 0) continue;
        renderer_ = SDL_CreateRenderer(window_, driver,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (renderer_) break;
        log("Window: no %s renderer: %s", name, SDL_GetError());
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = SDL_GetError();
        return false;
    }
    return true;
}

RenderTarget DesktopWindow::target() const {
    // Hands out plain pointers that this object still owns, so the target must not be used after
    // the window is gone. Its size is the one at the time of the call.
    return {window_, renderer_, nullptr, pixelSize()};
}

Size DesktopWindow::pixelSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 DesktopWindow::toPixels(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const Size pixels = pixelSize();
    // A window 800 points wide with 1600 pixels gives sx = 2, so x = 100 becomes 200. A zero width
    // leaves x unscaled instead of dividing by zero.
    const float sx = w > 0 ? pixels.width / static_cast<float>(w) : 1.0f;
    const float sy = h > 0 ? pixels.height / static_cast<float>(h) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

void DesktopWindow::toggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // The full screen kind used here keeps the desktop's own resolution instead of switching the
    // display mode.
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine::detail
