// Drag tracking: the threshold, the moves the content follows, and the release speed.
#include "engine/ui/detail/DragTracker.h"

namespace engine::ui::detail {

namespace {
// How far back the release speed looks, and the time one move stands for.
constexpr double kSpeedWindow = 0.1;
constexpr double kFrameTime = 1.0 / 60;
}  // namespace

void DragTracker::begin(int touchId, Vec2 at, double /*now*/) {
    touchId_ = touchId;
    tracking_ = true;
    dragging_ = false;
    start_ = last_ = at;
    samples_.clear();
}

// Below the threshold nothing moves; the move that crosses it brings the content to where the
// finger is, so the content never lags behind the finger by the threshold.
DragTracker::Step DragTracker::moveTo(Vec2 at, double now) {
    Step step;
    if (!tracking_) return step;
    if (!dragging_) {
        if (onAxes(at - start_).length() <= threshold_) return step;
        dragging_ = step.tookOver = true;
        step.move = onAxes(at - start_);
    } else {
        step.move = onAxes(at - last_);
    }
    last_ = at;
    if (step.move.x != 0 || step.move.y != 0) samples_.push_back({step.move, now});
    while (samples_.size() > 1 && samples_.front().time < now - kSpeedWindow) {
        samples_.pop_front();
    }
    return step;
}

Vec2 DragTracker::velocity(double now) const {
    Vec2 sum;
    double oldest = now;
    for (const Sample& s : samples_) {
        if (s.time < now - kSpeedWindow) continue;
        sum += s.move;
        oldest = s.time < oldest ? s.time : oldest;
    }
    const double span = now - oldest + kFrameTime;
    return sum * static_cast<float>(1 / span);
}

}  // namespace engine::ui::detail
