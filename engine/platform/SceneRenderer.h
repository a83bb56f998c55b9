// The platform's default renderer: the render module's SdlFrameRenderer drawing the running
// scene into the platform's target, presenting in a window, and reading the frame back for
// screenshots. The platform reaches into engine/render only here and for the headless loop's
// software target.
#pragma once

#include "engine/platform/RenderTarget.h"
#include "engine/render/SdlFrameRenderer.h"

namespace engine::detail {

class SceneRenderer : public PlatformRenderer {
public:
    explicit SceneRenderer(const RenderTarget& target)
        : renderer_(target.renderer), frame_(target.renderer, target.window != nullptr) {}
    void renderFrame(Scene* scene) override { frame_.renderFrame(scene); }
    void endFrame() override { frame_.endFrame(); }
    [[nodiscard]] std::optional<std::string> saveScreenshot(const std::string& path) override;

private:
    SDL_Renderer* renderer_;
    SdlFrameRenderer frame_;
};

}  // namespace engine::detail
