// Delay, sequence and spawn.
#include "engine/core/ActionsFlow.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Node.h"

namespace engine {

using detail::fractionAt;
using detail::reached;

// Arranges child actions on a shared clock, either end to end or side by side. A container works
// out its duration from its children in init(), and update() turns the progress t back into
// seconds, from which each child's own progress follows. A child's update may run code that stops
// the container, so target_ is tested again after such calls and the loops leave at once when it
// is null.
DelayTime* DelayTime::create(float duration) {
    return createAutoreleased<DelayTime>(duration);
}

// ---------------------------------------------------------------- sequence

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

// Lays the children end to end: durations of 1, 0 and 2 seconds give the spans 0 to 1, 1 to 1 and
// 1 to 3, and a total of 3. The sum is kept in double so that rounding builds up less over a long
// list.
bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    double at = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        const double end = at + action->getDuration();
        children_.push_back({action, at, end});
        at = end;
    }
    return initWithDuration(static_cast<float>(at));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No child is started here. The null makes the first update() start child 0, so that child
    // reads its start values only then.
    running_ = nullptr;
    current_ = 0;
}

void Sequence::stop() {
    // running_ is cleared before the child is stopped, so a nested stop() finds no child to stop a
    // second time. It is null here if no child has been started yet.
    if (FiniteTimeAction* child = std::exchange(running_, nullptr)) child->stop();
    ActionInterval::stop();
}

void Sequence::startChild(size_t index) {
    const Child& c = children_[index];
    current_ = index;
    running_ = c.action.get();
    runningStart_ = c.start;
    // Without a finite end for the last child, the loop in update() has no reason to advance
    // beyond the list, where startChild() would index out of range.
    runningEnd_ = index + 1 < children_.size() ? c.end : std::numeric_limits<double>::infinity();
    const float d = running_->getDuration();
    // The reciprocal lets update() multiply on each step instead of dividing. A 0 marks an instant
    // child, which update() passes to fractionAt() instead.
    runningPerSecond_ = d > 0 ? 1.0 / d : 0;
    running_->startWithTarget(target_);
}

bool Sequence::advanceChild() {
    FiniteTimeAction* ending = running_;
    // Brings the child to its exact end however far the frame overshot it. If this call stops the
    // sequence, stop() has already dealt with the child, so the method must leave without starting
    // another.
    ending->update(1);
    if (!target_) return false;
    running_ = nullptr;
    ending->stop();
    startChild(current_ + 1);
    return target_ != nullptr;
}

void Sequence::update(float t) {
    if (!target_ || children_.empty()) return;
    if (!running_) startChild(0);
    const double now = static_cast<double>(t) * duration_;
    // One frame may pass several children. With spans 0 to 1, 1 to 1 and 1 to 3, a step to now = 2
    // ends the first, starts and ends the instant one, then starts the third, which gets (2 - 1) *
    // 0.5 = 0.5.
    while (reached(now, runningEnd_)) {
        if (!advanceChild()) return;
    }
    // At t = 1 the last child gets exactly 1, not a quotient that rounding could leave slightly
    // off.
    float local = 1;
    if (t != 1) {
        local = runningPerSecond_ > 0
                    ? static_cast<float>((now - runningStart_) * runningPerSecond_)
                    : fractionAt(now, runningStart_, 0);
    }
    running_->update(local);
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    // Each child is cloned too, because a child holds running state that two sequences could not
    // share.
    for (const Child& c : children_) copies.push_back(c.action->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        FiniteTimeAction* r = it->action->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

// ---------------------------------------------------------------- spawn

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        children_.push_back({action, false});
        longest = std::max(longest, action->getDuration());
    }
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (Child& c : children_) {
        c.finished = false;
        c.action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (Child& c : children_) {
        if (c.finished) continue;
        // Marked before the call, so that a nested stop() skips this child.
        c.finished = true;
        c.action->stop();
    }
    ActionInterval::stop();
}

// In a spawn of 3 seconds, at now = 1.5, a child of 1 second gets update(1) and is stopped, while
// one of 3 seconds gets 0.5. Children as long as the spawn stay unfinished here and are ended by
// stop().
bool Spawn::updateChild(Child& c, double now, bool last) {
    const float d = c.action->getDuration();
    // A shorter child is done for good once its time is up; the longest ones end with us.
    if (d < duration_ && reached(now, d)) {
        c.finished = true;
        c.action->update(1);
        if (!target_) return false;
        c.action->stop();
    } else {
        c.action->update(last ? 1.0f : fractionAt(now, 0, d));
    }
    return target_ != nullptr;
}

void Spawn::update(float t) {
    if (!target_) return;
    const double now = static_cast<double>(t) * duration_;
    for (Child& c : children_) {
        if (!c.finished && !updateChild(c, now, t == 1)) return;
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const Child& c : children_) copies.push_back(c.action->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (const Child& c : children_) {
        FiniteTimeAction* r = c.action->reverse();
        if (!r) return nullptr;
        // In a spawn of 3 seconds, a child of 1 second ran from 0 to 1. Its reverse waits 2
        // seconds and runs from 2 to 3, the mirror image.
        const float wait = duration_ - c.action->getDuration();
        reversed.push_back(wait > 0 ? Sequence::create(DelayTime::create(wait), r) : r);
    }
    return create(reversed);
}

}  // namespace engine
