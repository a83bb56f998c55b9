// The common part of the easing wrappers.
#include "engine/core/ActionsEase.h"

namespace engine {

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) return false;
    inner_ = action;
    // The duration is copied, so changing the inner action's duration later does not alter the
    // wrapper.
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // Only update drives the inner action; its own step is not called.
    inner_->update(ease(t));
}

}  // namespace engine
