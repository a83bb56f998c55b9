// The desktop's SDL window and its renderer: resizable, high-DPI allowed, full screen on
// request. Mouse positions come in window points; the frame is measured in pixels, which a
// high-DPI screen has more of.
#pragma once

#include <string>

#include "engine/platform/RenderTarget.h"

namespace engine::detail {

class DesktopWindow {
public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // false (with SDL's reason in error()) when no window could be opened.
    bool open(const std::string& title, Size size);
    [[nodiscard]] RenderTarget target() const;
    [[nodiscard]] Size pixelSize() const;
    // A mouse position (window points) in frame pixels.
    [[nodiscard]] Vec2 toPixels(int x, int y) const;
    void toggleFullScreen();
    [[nodiscard]] const std::string& error() const { return error_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;
};

}  // namespace engine::detail
