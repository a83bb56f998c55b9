// The renderer used until the real one is plugged in: it clears the frame to one colour and
// draws no scene, so a window shows that the loop runs.
#pragma once

#include "engine/platform/RenderTarget.h"

namespace engine::detail {

class ClearRenderer : public PlatformRenderer {
public:
    explicit ClearRenderer(const RenderTarget& target) : target_(target) {}
    void renderFrame(Scene* /*scene*/) override {}
    void beginFrame() override;
    void endFrame() override;
    [[nodiscard]] std::optional<std::string> saveScreenshot(const std::string& path) override;

private:
    RenderTarget target_;
};

}  // namespace engine::detail
