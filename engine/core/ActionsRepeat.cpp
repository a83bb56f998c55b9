// Repeat and repeat-forever.
#include "engine/core/ActionsRepeat.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {

using detail::fractionAt;
using detail::reached;

// Runs an inner action over and over on one target, either a set number of times or without end.
// Between rounds the inner action gets update(1), a stop and a fresh start. Repeat finds the
// current round from its own progress, whereas RepeatForever has no duration and counts seconds in
// step(). innerRunning_ tells stop() whether the inner action still has to be stopped.
Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    // With a count of 0 the inner action is not started, update() returns at once and stop()
    // leaves it alone.
    innerRunning_ = times_ > 0;
    if (innerRunning_) inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

bool Repeat::nextRepetition() {
    // The round is completed before the restart reads the node's values, so a relative move
    // continues from its full end point. If this call stops the repeat, stop() has already stopped
    // the inner action.
    inner_->update(1);
    if (!target_) return false;
    inner_->stop();
    ++completed_;
    inner_->startWithTarget(target_);
    return target_ != nullptr;
}

void Repeat::update(float t) {
    if (!innerRunning_ || !target_) return;
    const double each = inner_->getDuration();
    const double now = static_cast<double>(t) * duration_;
    // The final round is not ended here. With 3 rounds of 2 seconds, a jump to now = 5 ends rounds
    // at 2 and 4, and the third then stands at (5 - 4) / 2 = 0.5.
    while (completed_ + 1 < times_ && reached(now, (completed_ + 1) * each)) {
        if (!nextRepetition()) return;
    }
    inner_->update(t == 1 ? 1.0f : fractionAt(now, completed_ * each, inner_->getDuration()));
}

Repeat* Repeat::clone() const {
    // The inner action holds running state, so the copy needs its own.
    return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

// ---------------------------------------------------------------- forever

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(FiniteTimeAction* action) {
    inner_ = action;
    return action != nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    innerRunning_ = true;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    Action::stop();
}

bool RepeatForever::nextRepetition() {
    inner_->update(1);
    if (!target_) return false;
    inner_->stop();
    inner_->startWithTarget(target_);
    return target_ != nullptr;
}

void RepeatForever::step(float dt) {
    if (!target_) return;
    elapsed_ += dt;
    const double each = inner_->getDuration();
    // This branch also keeps a zero length away from the division below and from the loop, which
    // could not use up any time with it.
    if (each <= kActionTimeEpsilon) {
        nextRepetition();  // no time to share out: one round a frame
        elapsed_ = 0;
        return;
    }
    while (reached(elapsed_, each)) {
        if (!nextRepetition()) return;
        // Subtracting keeps the leftover time: with rounds of 0.5 seconds, 1.2 elapsed seconds
        // finish two rounds and leave 0.2, a progress of 0.4. The max keeps the rest from going
        // negative if reached() accepts a time just short of the end.
        elapsed_ = std::max(0.0, elapsed_ - each);
    }
    inner_->update(static_cast<float>(elapsed_ / each));
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

RepeatForever* RepeatForever::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r) : nullptr;
}

}  // namespace engine
