// The seam between the platform and the renderer. The platform owns what is drawn into (a
// window with its SDL_Renderer, or an off-screen surface with a software SDL_Renderer) and asks
// a factory for the PlatformRenderer that draws the scenes into it. Until a renderer registers
// its factory, the platform uses one that only clears the frame.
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

// Director::mainLoop calls renderFrame with the running scene; the platform frames it.
class PlatformRenderer : public FrameRenderer {
public:
    // Before Director::mainLoop: clear the target.
    virtual void beginFrame() = 0;
    // After Director::mainLoop: show what was drawn (a window presents; headless keeps it).
    virtual void endFrame() = 0;
    // The frame changed size (window resized, full screen toggled).
    virtual void targetResized(Size /*pixels*/) {}
    // Writes the last frame as a PNG; the fault when it could not.
    [[nodiscard]] virtual std::optional<std::string> saveScreenshot(const std::string& path) = 0;
};

using PlatformRendererFactory =
    std::function<std::unique_ptr<PlatformRenderer>(const RenderTarget& target)>;

// The renderer module registers itself here before the platform runs; empty restores the
// clearing renderer.
void setPlatformRendererFactory(PlatformRendererFactory factory);
[[nodiscard]] std::unique_ptr<PlatformRenderer> makePlatformRenderer(const RenderTarget& target);

}  // namespace engine
