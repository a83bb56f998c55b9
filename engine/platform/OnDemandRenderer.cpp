// Drawing headless frames only when they are looked at.
#include "engine/platform/OnDemandRenderer.h"

namespace engine::detail {

void OnDemandRenderer::renderFrame(Scene* scene) {
    if (!everyFrame_) {
        stale_ = true;
        return;
    }
    inner_->renderFrame(scene);
    stale_ = false;
    ++drawn_;
}

void OnDemandRenderer::endFrame() {
    if (everyFrame_) inner_->endFrame();
}

std::optional<std::string> OnDemandRenderer::saveScreenshot(const std::string& path) {
    if (stale_) {
        inner_->renderFrame(Director::instance().getRunningScene());
        inner_->endFrame();
        stale_ = false;
        ++drawn_;
    }
    return inner_->saveScreenshot(path);
}

}  // namespace engine::detail
