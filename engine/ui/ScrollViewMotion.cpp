// How the scroll view's content moves: following a finger (after the drag threshold, with
// resistance past the ends when bouncing), gliding on after a flick, springing back to the
// ends, and animated scrolls; and the events each movement sends.
#include <cmath>

#include "engine/core/Easing.h"
#include "engine/core/Touch.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

namespace {
// Gliding loses speed with this time constant (it travels about speed x kGlideTau), much faster
// past an end; below kStopSpeed it stops.
constexpr float kGlideTau = 0.3f;
constexpr float kBrakeTau = 0.05f;
// In points per second; also the least speed at which a released drag starts a glide.
constexpr float kStopSpeed = 20;
constexpr float kSpringBackTime = 0.3f;
// Past an end the content follows the finger at half speed.
constexpr float kPullResistance = 0.5f;

Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a * (1 - t) + b * t;
}
}  // namespace

// ---------------------------------------------------------------- events

void ScrollView::send(EventType type) {
    if (!callback_) return;
    // A copy is called because the listener may replace callback_ through addEventListener while
    // it runs.
    const Callback callback = callback_;
    callback(this, type);
}

void ScrollView::sendEdgeEvents(const Edges& before, const Edges& after) {
    // Only arriving on an edge counts. Content past an edge is also on it, so pulling further, or
    // springing back to that edge, sends no SCROLL_TO event.
    if (after.top && !before.top) send(EventType::SCROLL_TO_TOP);
    if (after.bottom && !before.bottom) send(EventType::SCROLL_TO_BOTTOM);
    if (after.left && !before.left) send(EventType::SCROLL_TO_LEFT);
    if (after.right && !before.right) send(EventType::SCROLL_TO_RIGHT);
}

void ScrollView::moveContent(Vec2 position) {
    const Vec2 old = inner_->getPosition();
    // Content held against an end without bounce does not move, so it sends no SCROLLING.
    if (position == old) return;
    const Edges before = edgesAt(old, false);
    inner_->setPosition(position);
    send(EventType::SCROLLING);
    // Judged by the position this movement set, not read back from the container, since the
    // SCROLLING listener may have moved it.
    sendEdgeEvents(before, edgesAt(position, false));
}

// ---------------------------------------------------------------- the finger

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // Listeners called on the way may release the view; this keeps it alive until the function
    // returns. The other touch handlers and update do the same.
    const RefPtr<ScrollView> keep(this);
    if (!Layout::onTouchBegan(touch, event)) return false;
    beginTouch(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    const RefPtr<ScrollView> keep(this);
    Layout::onTouchMoved(touch, event);
    // Passing itself as sender tells moveTouch that there is no child's touch to cancel.
    moveTouch(touch, this);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    const RefPtr<ScrollView> keep(this);
    Layout::onTouchEnded(touch, event);
    endTouch(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    const RefPtr<ScrollView> keep(this);
    Layout::onTouchCancelled(touch, event);
    // A cancelled touch ends like a lifted finger: the content may still spring back or glide.
    endTouch(touch);
}

// A scroll view that takes no touches lets its children's touches go on upwards.
void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!isTouchEnabled() || !isEnabled()) {
        Layout::interceptTouchEvent(type, sender, touch);
        return;
    }
    const RefPtr<ScrollView> keep(this);
    switch (type) {
        case TouchEventType::BEGAN:
            // Children's touches go through the same three steps as the view's own, so a drag
            // works alike wherever it starts.
            beginTouch(touch);
            break;
        case TouchEventType::MOVED:
            moveTouch(touch, sender);
            break;
        default:
            endTouch(touch);
            break;
    }
}

void ScrollView::setTouchEnabled(bool enabled) {
    Layout::setTouchEnabled(enabled);
    // Forgets the finger at once, so its later moves and its end are ignored.
    if (!enabled) drag_.end();
}

// A finger catches gliding or springing content where it is.
void ScrollView::beginTouch(Touch* touch) {
    stopAutoScroll();
    // clock_ is the view's own time, summed from the update steps; every call to the tracker must
    // use it for the speeds to make sense.
    drag_.begin(touch->getId(), touch->getLocation(), clock_);
}

void ScrollView::moveTouch(Touch* touch, Widget* sender) {
    if (!drag_.tracks(touch->getId())) return;
    const detail::DragTracker::Step step = drag_.moveTo(touch->getLocation(), clock_);
    // The child loses the touch before the content moves, so its cancellation comes ahead of the
    // first SCROLLING.
    if (step.tookOver && sender != this) sender->cancelTouch();
    if (step.move.x != 0 || step.move.y != 0) dragBy(step.move);
}

void ScrollView::endTouch(Touch* touch) {
    if (!drag_.tracks(touch->getId())) return;
    // Both are read while the tracker still follows the finger, before end().
    const bool dragged = drag_.isDragging();
    const Vec2 velocity = drag_.velocity(clock_);
    drag_.end();
    // Springing back comes before gliding and does not need a drag: a finger that merely caught
    // the content on its way back stopped that motion in beginTouch, and lifting it must start it
    // again.
    if (bounce_ && isOutOfLimits(inner_->getPosition())) {
        springBack();
    } else if (inertia_ && dragged && velocity.length() > kStopSpeed) {
        motion_ = {};
        motion_.kind = Motion::Kind::GLIDE;
        motion_.velocity = velocity;
    }
}

void ScrollView::dragBy(Vec2 move) {
    const Vec2 from = inner_->getPosition();
    Vec2 to = from + move;
    if (!bounce_) {
        moveContent(clampToLimits(to));
        return;
    }
    const Vec2 low = minPosition();
    // Only outward movement is slowed. At x = 4, a move of +10 ends at 9, while -10 goes the full
    // way to -6. The step that crosses the end is halved as a whole: from -4, +10 ends at 1.
    if ((to.x > 0 && move.x > 0) || (to.x < low.x && move.x < 0)) {
        to.x = from.x + move.x * kPullResistance;
    }
    if ((to.y > 0 && move.y > 0) || (to.y < low.y && move.y < 0)) {
        to.y = from.y + move.y * kPullResistance;
    }
    moveContent(to);
}

// ---------------------------------------------------------------- motion

void ScrollView::stopAutoScroll() {
    motion_ = {};
}

void ScrollView::update(float dt) {
    // Runs on when nothing moves, because touches are timed by it.
    clock_ += dt;
    const RefPtr<ScrollView> keep(this);
    if (motion_.kind == Motion::Kind::GLIDE) stepGlide(dt);
    // Not an else: a glide that ends past a limit turns into a spring-back in stepGlide, and its
    // first step is then taken in this same update.
    if (motion_.kind == Motion::Kind::TO_TARGET) stepToTarget(dt);
}

void ScrollView::stepGlide(float dt) {
    const Vec2 from = inner_->getPosition();
    Vec2 to = from + motion_.velocity * dt;
    float tau = kGlideTau;
    if (!bounce_) {
        const Vec2 clamped = clampToLimits(to);
        // Hitting an end stops only that axis; a diagonal glide carries on along the other.
        if (clamped.x != to.x) motion_.velocity.x = 0;
        if (clamped.y != to.y) motion_.velocity.y = 0;
        to = clamped;
    } else if (isOutOfLimits(to)) {
        tau = kBrakeTau;
    }
    // Exponential decay makes the loss of speed depend on time, not on the frame rate. A step of
    // 1/60 second takes off about 5 percent inside the limits and about 28 percent past them.
    motion_.velocity = motion_.velocity * std::exp(-dt / tau);
    const bool stopping = motion_.velocity.length() < kStopSpeed;
    // Cleared before moveContent, so that a scroll started by a listener is not wiped out
    // afterwards.
    if (stopping) motion_ = {};
    moveContent(to);
    if (stopping && bounce_ && isOutOfLimits(inner_->getPosition())) springBack();
}

void ScrollView::springBack() {
    const Vec2 from = inner_->getPosition();
    // Noted now, because once the content is back nothing tells which edges it had passed;
    // stepToTarget needs them for the BOUNCE events.
    const Edges beyond = edgesAt(from, true);
    motion_ = {};
    motion_.kind = Motion::Kind::TO_TARGET;
    motion_.from = from;
    motion_.to = clampToLimits(from);
    motion_.duration = kSpringBackTime;
    motion_.bounceBack = true;
    motion_.top = beyond.top;
    motion_.bottom = beyond.bottom;
    motion_.left = beyond.left;
    motion_.right = beyond.right;
}

void ScrollView::stepToTarget(float dt) {
    motion_.elapsed += dt;
    // Capped at 1 so that a long frame cannot overshoot: 0.15 of 0.3 seconds gives 0.5, and 0.4
    // gives 1.
    const float t = motion_.duration > 0 ? std::min(1.0f, motion_.elapsed / motion_.duration) : 1;
    const float eased = motion_.attenuated ? easing::quadOut(t) : t;
    const Motion motion = motion_;  // the events may start another movement
    // Cleared before the events, so listeners find the scroll finished and may start a new one
    // that lasts.
    if (t >= 1) motion_ = {};
    // The last step uses the target itself, free of rounding from the interpolation.
    moveContent(t >= 1 ? motion.to : lerp(motion.from, motion.to, eased));
    if (t < 1 || !motion.bounceBack) return;
    if (motion.top) send(EventType::BOUNCE_TOP);
    if (motion.bottom) send(EventType::BOUNCE_BOTTOM);
    if (motion.left) send(EventType::BOUNCE_LEFT);
    if (motion.right) send(EventType::BOUNCE_RIGHT);
}

// ---------------------------------------------------------------- animated scrolls

void ScrollView::scrollTo(Vec2 target, float seconds, bool attenuated) {
    motion_ = {};
    // Limits are applied once, at the start; the target is a fixed point and does not follow a
    // later change of the content's size.
    target = clampToLimits(target);
    if (seconds <= 0) {
        // With no time to run, the content moves at once but still sends events, unlike a jump.
        moveContent(target);
        return;
    }
    motion_.kind = Motion::Kind::TO_TARGET;
    // Starts from wherever the content is, so a scroll that replaces another does not skip.
    motion_.from = inner_->getPosition();
    motion_.to = target;
    motion_.duration = seconds;
    motion_.attenuated = attenuated;
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    scrollToPercentVertical(0, seconds, attenuated);
}
void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    scrollToPercentVertical(100, seconds, attenuated);
}
void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    scrollToPercentHorizontal(0, seconds, attenuated);
}
void ScrollView::scrollToRight(float seconds, bool attenuated) {
    scrollToPercentHorizontal(100, seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    // The 0 is unused: with horizontal false, the target keeps the present x.
    scrollTo(positionForPercent({0, percent}, true, false), seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    scrollTo(positionForPercent({percent, 0}, false, true), seconds, attenuated);
}

void ScrollView::scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated) {
    scrollTo(positionForPercent(percent, true, true), seconds, attenuated);
}

}  // namespace engine::ui
