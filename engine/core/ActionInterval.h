// The time bases of the concrete actions: finite-time actions (a duration), interval actions
// (spread over their duration) and instant actions (one effect, no duration).
//
// How time flows, exactly:
// - An action's first step comes in the frame after it was run and advances it by that frame's
//   dt (nothing is skipped). A 1 s action run before a frame is done after 60 frames of 1/60 s.
// - Elapsed time is summed in double, and an action counts as done once it is within
//   kActionTimeEpsilon of its duration, so frame times that add up to "almost" the duration do not
//   cost a frame. The step that finishes an action always applies update(1).
// - update(t) takes the fraction of the duration, t in [0, 1]; an easing may send values a little
//   outside that range (overshoot). A zero-duration interval action finishes on its first step
//   with update(1).
// - Composites (sequence, spawn, repeat) work on their own elapsed time and give each child its
//   share: time left over when one child ends flows into the next in the same frame, and instant
//   children met on the way run in that frame, in their order. A child of a sequence starts (takes
//   its start values) when the sequence reaches it; each repetition of a repeat restarts its
//   action. Spawn ends with its longest child; a shorter child is finished (update(1), stop) once.
// - Instant actions do their effect once per start, on their first step or update.
// - Whatever a step calls may stop the action or remove its node: composites check after every
//   child whether they were stopped and, if so, go no further.
#pragma once

#include "engine/core/Action.h"
#include "engine/core/ActionTrack.h"
#include "engine/core/Geometry.h"

namespace engine {

// Frame times are floats that only add up to round durations "almost"; this is the slack.
inline constexpr double kActionTimeEpsilon = 1e-5;

class FiniteTimeAction : public Action {
public:
    [[nodiscard]] float getDuration() const { return duration_; }
    void setDuration(float seconds) {
        duration_ = seconds > 0 ? seconds : 0;
        perSecond_ = seconds > 0 ? 1.0 / seconds : 0;
    }
    // Applies the state at fraction t of the duration.
    virtual void update(float t) = 0;
    // The action that undoes this one, or null where that makes no sense (the "To" actions).
    [[nodiscard]] virtual FiniteTimeAction* reverse() const { return nullptr; }
    [[nodiscard]] FiniteTimeAction* clone() const override = 0;
    // The started action's update state, for actions the action manager steps from its own
    // storage; false for actions that update in any other way.
    [[nodiscard]] virtual bool copyTrack(detail::Track& /*out*/) const { return false; }
    [[nodiscard]] double getPerSecond() const { return perSecond_; }

protected:
    float duration_ = 0;
    double perSecond_ = 0;  // 1 / duration, or 0: steps multiply rather than divide
};

// The timing of every interval action is this one (step and isDone are final), so the action
// manager may time the built-in ones itself.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) final;
    [[nodiscard]] bool isDone() const final { return done_; }
    [[nodiscard]] double getElapsed() const { return elapsed_; }
    [[nodiscard]] ActionInterval* clone() const override = 0;
    [[nodiscard]] ActionInterval* reverse() const override { return nullptr; }

protected:
    bool initWithDuration(float seconds);

private:
    double elapsed_ = 0;
    bool done_ = false;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    [[nodiscard]] bool isDone() const override { return fired_; }
    [[nodiscard]] ActionInstant* clone() const override = 0;

protected:
    // The effect; runs once per start, on the target set by startWithTarget.
    virtual void execute() = 0;

private:
    bool fired_ = false;
};

// Helpers shared by the composites: a child's fraction at a time, and "has this moment come".
namespace detail {
[[nodiscard]] inline bool reached(double now, double moment) {
    return now >= moment - kActionTimeEpsilon;
}
// The child spanning [start, start + duration] at time `now`; zero-length children are at 1 once
// their moment has come.
[[nodiscard]] inline float fractionAt(double now, double start, float duration) {
    if (duration <= 0) return reached(now, start) ? 1.0f : 0.0f;
    return static_cast<float>((now - start) / duration);
}
// Blends that land exactly on both ends (a + (b - a) * t need not give b at t = 1).
[[nodiscard]] inline float lerp(float a, float b, float t) {
    return a * (1 - t) + b * t;
}
[[nodiscard]] inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a * (1 - t) + b * t;
}
}  // namespace detail

}  // namespace engine
