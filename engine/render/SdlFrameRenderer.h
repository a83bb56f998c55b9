// Draws the running scene into the renderer's default target each frame: the whole target is
// cleared in the background colour (so the bars beside a design area of another aspect show
// it), then the scene is visited with design points mapped through the director's show-all
// viewport.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/core/Director.h"
#include "engine/render/RenderContext.h"

namespace engine {

class SdlFrameRenderer : public FrameRenderer {
public:
    // `present`: call SDL_RenderPresent at endFrame (a window); off-screen targets keep the
    // pixels for read-back instead.
    SdlFrameRenderer(SDL_Renderer* renderer, bool present);

    void setClearColor(Color4B color) { clearColor_ = color; }
    [[nodiscard]] Color4B getClearColor() const { return clearColor_; }

    // Clears the target; renderFrame clears by itself when this was not called.
    void beginFrame();
    void renderFrame(Scene* scene) override;
    // Sends what is pending and presents when asked to.
    void endFrame();

    [[nodiscard]] SDL_Renderer* getRenderer() const { return renderer_; }
    // SDL_RenderGeometry calls of the last frame.
    [[nodiscard]] unsigned getLastFrameCalls() const { return lastFrameCalls_; }
    // Pixels the last frame's draws covered, in frames: how many full-frame layers it drew.
    [[nodiscard]] double getLastFrameLayers() const { return lastFrameLayers_; }

private:
    void clear();

    SDL_Renderer* renderer_;
    bool present_;
    // Kept from frame to frame so that its vertex buffers keep their capacity.
    std::unique_ptr<RenderContext> ctx_;
    Color4B clearColor_{0, 0, 0, 255};
    bool cleared_ = false;
    unsigned lastFrameCalls_ = 0;
    double lastFrameLayers_ = 0;
};

// The mapping of design points onto frame pixels for the director's current viewport.
[[nodiscard]] AffineTransform designToFramePixels();

}  // namespace engine
