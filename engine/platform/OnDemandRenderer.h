// Headless frames nobody looks at are not drawn: this renderer stands in front of the scene
// renderer and draws the running scene only when a screenshot is asked for (a script's "shot",
// --shot). Between the end of a frame and the start of the next the scene does not change, so
// the picture drawn then is the one that frame would have drawn. What the game draws into its
// own render textures is drawn as it happens, since the game reads it back.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/RenderTarget.h"

namespace engine::detail {

class OnDemandRenderer : public PlatformRenderer {
public:
    // `everyFrame`: draw each frame all the same (to check that drawing changes nothing).
    OnDemandRenderer(std::unique_ptr<PlatformRenderer> inner, bool everyFrame)
        : inner_(std::move(inner)), everyFrame_(everyFrame) {}

    // From now on every frame is drawn (or again only those looked at).
    void setEveryFrame(bool everyFrame) { everyFrame_ = everyFrame; }
    void renderFrame(Scene* scene) override;
    void endFrame() override;
    void targetResized(Size pixels) override { inner_->targetResized(pixels); }
    [[nodiscard]] std::optional<std::string> saveScreenshot(const std::string& path) override;
    [[nodiscard]] double lastFrameLayers() const override { return inner_->lastFrameLayers(); }
    // Frames drawn so far; the layers and milliseconds of the last kRecent frames drawn every
    // frame (each timed to the end of its drawing).
    static constexpr unsigned kRecent = 300;
    [[nodiscard]] unsigned drawnFrames() const { return drawn_; }
    [[nodiscard]] unsigned recentFrames() const;
    [[nodiscard]] double recentLayers() const;
    [[nodiscard]] double recentMilliseconds() const;

private:
    std::unique_ptr<PlatformRenderer> inner_;
    bool everyFrame_;
    // A frame ran since the target was last drawn.
    bool stale_ = true;
    unsigned drawn_ = 0;
    std::vector<std::pair<double, double>> recent_;  // layers, milliseconds; a ring
};

}  // namespace engine::detail
