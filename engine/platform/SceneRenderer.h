// The platform's default renderer: the render module's SdlFrameRenderer drawing the running
// scene into the platform's target, presenting in a window, and reading the frame back for
// screenshots. The platform reaches into engine/render only here and for the headless loop's
// software target.
#pragma once

#include "engine/platform/RenderTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlFrameRenderer.h"

namespace engine::detail {

class SceneRenderer : public PlatformRenderer {
public:
    // Textures and fonts are made on the target's renderer for as long as this renderer lives;
    // the session resets the director (and so every scene holding them) before it goes.
    explicit SceneRenderer(const RenderTarget& target)
        : renderer_(target.renderer), frame_(target.renderer, target.window != nullptr) {
        startRendering(renderer_);
    }
    ~SceneRenderer() override { stopRendering(); }
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    void renderFrame(Scene* scene) override { frame_.renderFrame(scene); }
    void endFrame() override { frame_.endFrame(); }
    [[nodiscard]] std::optional<std::string> saveScreenshot(const std::string& path) override;
    [[nodiscard]] double lastFrameLayers() const override { return frame_.getLastFrameLayers(); }
    void finishDrawing() override;

private:
    SDL_Renderer* renderer_;
    SdlFrameRenderer frame_;
};

}  // namespace engine::detail
