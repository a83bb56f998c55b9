// Drawing headless frames only when they are looked at.
#include "engine/platform/OnDemandRenderer.h"

#include <chrono>

namespace engine::detail {

// Each frame is either drawn, ended and timed at once or merely marked stale, and a screenshot
// draws the running scene first if that mark is set. Timed frames feed a bounded window from which
// the averages are computed.
void OnDemandRenderer::renderFrame(Scene* scene) {
    if (!everyFrame_) {
        stale_ = true;
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    inner_->renderFrame(scene);
    inner_->endFrame();
    // Without this wait the time would cover only handing over the drawing, not the drawing
    // itself.
    inner_->finishDrawing();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    stale_ = false;
    const std::pair<double, double> frame{inner_->lastFrameLayers(), took.count()};
    if (recent_.size() < kRecent) {
        recent_.push_back(frame);
    } else {
        recent_[drawn_ % kRecent] = frame;
    }
    ++drawn_;
}

void OnDemandRenderer::endFrame() {
    // Drawn frames were ended as they were drawn.
}

unsigned OnDemandRenderer::recentFrames() const {
    return static_cast<unsigned>(recent_.size());
}

double OnDemandRenderer::recentLayers() const {
    double sum = 0;
    for (const auto& frame : recent_) sum += frame.first;
    // Before any timed frame this gives 0 instead of dividing by zero.
    return recent_.empty() ? 0 : sum / static_cast<double>(recent_.size());
}

double OnDemandRenderer::recentMilliseconds() const {
    double sum = 0;
    for (const auto& frame : recent_) sum += frame.second;
    return recent_.empty() ? 0 : sum / static_cast<double>(recent_.size());
}

std::optional<std::string> OnDemandRenderer::saveScreenshot(const std::string& path) {
    if (stale_) {
        // Clearing the mark lets a second shot of the same frame reuse the picture. This drawing
        // counts in drawn_ but is not timed, so it stays out of the averages.
        inner_->renderFrame(Director::instance().getRunningScene());
        inner_->endFrame();
        stale_ = false;
        ++drawn_;
    }
    return inner_->saveScreenshot(path);
}

}  // namespace engine::detail
