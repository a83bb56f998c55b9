// One finger on a scroll view: where it went down, whether it has gone far enough to count as
// a drag (until then it may still be a tap on a child), how far the content should follow each
// move, and how fast the finger was going when it let go.
#pragma once

#include <deque>

#include "engine/core/Geometry.h"

namespace engine::ui::detail {

class DragTracker {
public:
    // Only the axes with a non-zero entry count (a vertical list ignores sideways wobble).
    DragTracker(Vec2 axes, float threshold) : axes_(axes), threshold_(threshold) {}
    void setAxes(Vec2 axes) { axes_ = axes; }

    void begin(int touchId, Vec2 at, double now);
    // Reporting the same finger twice (from a child and from the scroll view itself) is
    // harmless: the second report moves nothing.
    [[nodiscard]] bool tracks(int touchId) const { return tracking_ && touchId == touchId_; }
    [[nodiscard]] bool isTracking() const { return tracking_; }
    [[nodiscard]] bool isDragging() const { return dragging_; }
    struct Step {
        Vec2 move;              // how far the content follows (on the axes)
        bool tookOver = false;  // this move made it a drag
    };
    Step moveTo(Vec2 at, double now);
    void end() { tracking_ = dragging_ = false; }
    // Points per second over the last moments of the drag; zero when the finger rested.
    [[nodiscard]] Vec2 velocity(double now) const;

private:
    [[nodiscard]] Vec2 onAxes(Vec2 v) const { return {v.x * axes_.x, v.y * axes_.y}; }

    struct Sample {
        Vec2 move;
        double time;
    };
    Vec2 axes_;
    float threshold_;
    int touchId_ = -1;
    bool tracking_ = false, dragging_ = false;
    Vec2 start_, last_;
    std::deque<Sample> samples_;
};

}  // namespace engine::ui::detail
