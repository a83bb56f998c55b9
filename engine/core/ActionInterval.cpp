// Time bases of the concrete actions; the rules are written at the top of the header.
#include "engine/core/ActionInterval.h"

namespace engine {

bool ActionInterval::initWithDuration(float seconds) {
    setDuration(seconds);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    done_ = detail::reached(elapsed_, duration_);
    update(done_ ? 1.0f : static_cast<float>(elapsed_ * perSecond_));
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    fired_ = false;
}

void ActionInstant::step(float /*dt*/) {
    update(1);
}

void ActionInstant::update(float /*t*/) {
    if (fired_) return;
    fired_ = true;
    execute();
}

}  // namespace engine
