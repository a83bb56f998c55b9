// The seam between the platform and the renderer. The platform owns what is drawn into (a
// window with its SDL_Renderer, or an off-screen surface with a software SDL_Renderer) and asks
// a factory for the PlatformRenderer that draws the scenes into it: the scene renderer of
// engine/render unless another factory is registered (a test's recording renderer, say).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Geometry.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

struct RenderTarget {
    SDL_Window* window = nullptr;      // null headless
    SDL_Renderer* renderer = nullptr;  // always set
    SDL_Surface* surface = nullptr;    // headless: what the software renderer draws into
    Size pixels;
};

// Director::mainLoop calls renderFrame with the running scene, which clears the target and
// draws. Until then the target keeps the last frame, so a screenshot taken while a frame starts
// (a script's "shot") shows what the player sees.
class PlatformRenderer : public FrameRenderer {
public:
    // After Director::mainLoop: show what was drawn (a window presents; headless keeps it).
    virtual void endFrame() = 0;
    // The frame changed size (window resized, full screen toggled).
    virtual void targetResized(Size /*pixels*/) {}
    // Writes the last frame as a PNG; the fault when it could not.
    [[nodiscard]] virtual std::optional<std::string> saveScreenshot(const std::string& path) = 0;
    // Waits until what was sent has been drawn (timing the drawing itself).
    virtual void finishDrawing() {}
    // How many full-frame layers the last frame drew (its overdraw); 0 when not known.
    [[nodiscard]] virtual double lastFrameLayers() const { return 0; }
};

using PlatformRendererFactory =
    std::function<std::unique_ptr<PlatformRenderer>(const RenderTarget& target)>;

// Replaces the default renderer for the runs that follow; empty restores it.
void setPlatformRendererFactory(PlatformRendererFactory factory);
[[nodiscard]] std::unique_ptr<PlatformRenderer> makePlatformRenderer(const RenderTarget& target);

}  // namespace engine
