#include "frame/ToolDrag.h"

#include "engine/core/Node.h"
#include "frame/UIGuideForm.h"
#include "frame/UIManager.h"

namespace snack {

void moveUnderFinger(engine::Node* tool, engine::Vec2 worldPoint) {
    if (!tool) return;
    const engine::Node* parent = tool->getParent();
    tool->setPosition(parent ? parent->convertToNodeSpace(worldPoint) : worldPoint);
}

void GuideSchedule::arm(std::function<void()> show) {
    cancel();
    owner_->scheduleOnce([show = std::move(show)](float) { show(); }, kDelay, key_);
}

void GuideSchedule::armAfter(float delay, std::function<void()> show) {
    cancel();
    // The two waits add up: a delay of 1 shows the hint after 3 s. arm() needs its own copy of
    // `show`, as it cancels the timer holding this one.
    owner_->scheduleOnce([this, show = std::move(show)](float) { arm(show); }, delay,
                         key_ + ":rearm");
}

void GuideSchedule::cancel() {
    if (auto* guide = UIManager::instance()->find<UIGuideForm>(WINDOW_ID_GUIDE)) {
        guide->autoHideGuide();
    }
    owner_->unschedule(key_);
    owner_->unschedule(key_ + ":rearm");
}

bool GuideSchedule::isPending() const {
    return owner_->isScheduled(key_) || owner_->isScheduled(key_ + ":rearm");
}

}  // namespace snack
