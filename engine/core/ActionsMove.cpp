// Straight moves, jumps and Bezier curves, stacked with whatever else moves the node.
#include "engine/core/ActionsMove.h"

#include <cmath>

#include "engine/core/ActionTrackApply.h"
#include "engine/core/Node.h"

namespace engine {

using detail::lerp;

void PathAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) {
        detail::startPath(path_, *target);
    } else {
        path_.drift = {};
    }
}

void PathAction::placeAt(Vec2 point) {
    if (target_) detail::placeOnPath(path_, *target_, point);
}

// ---------------------------------------------------------------- moves

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, Vec2 delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    PathAction::startWithTarget(target);
    // The end is fixed once, and each update interpolates from the start, so no rounding error
    // builds up from frame to frame.
    end_ = startPoint() + delta_;
}

void MoveBy::update(float t) {
    if (target_) detail::applyMove(path_, end_, *target_, t);
}

bool MoveBy::copyTrack(detail::Track& out) const {
    out.kind = detail::TrackKind::Move;
    out.state.move = {path_, end_};
    return true;
}

MoveBy* MoveBy::clone() const {
    return create(duration_, delta_);
}

MoveBy* MoveBy::reverse() const {
    // The negated offset is relative too: it leads back to the old start only if the node begins
    // where this move ended.
    return create(duration_, -delta_);
}

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, Vec2 position) {
    to_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Replaces the end that MoveBy derived from delta_. Using to_ directly avoids the rounding of
    // adding a difference back to the start.
    end_ = to_;
    delta_ = to_ - startPoint();
}

MoveTo* MoveTo::clone() const {
    // Built from to_, since delta_ depends on where the node stood at the last start.
    return create(duration_, to_);
}

// ---------------------------------------------------------------- jumps

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, Vec2 delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    PathAction::startWithTarget(target);
    end_ = startPoint() + delta_;
}

void JumpBy::update(float t) {
    // Each hop is a parabola over its share of the time, peaking at `height` halfway.
    const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // With 2 jumps, t = 0.25 gives hop = 0.5 and an arc of height * 4 * 0.5 * 0.5 = height. At t =
    // 1 fmod gives 0, so the arc vanishes and the node lands on the end point.
    const float arc = height_ * 4 * hop * (1 - hop);
    placeAt(lerp(startPoint(), end_, t) + Vec2{0, arc});
}

JumpBy* JumpBy::clone() const {
    return create(duration_, delta_, height_, jumps_);
}

JumpBy* JumpBy::reverse() const {
    // Height and count stay as they are, because each hop is symmetric in time.
    return create(duration_, -delta_, height_, jumps_);
}

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, Vec2 position, float height, int jumps) {
    // The offset depends on the node's position, so it is left empty until startWithTarget() fills
    // it in.
    to_ = position;
    return JumpBy::init(duration, {}, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    end_ = to_;
    delta_ = to_ - startPoint();
}

JumpTo* JumpTo::clone() const {
    return create(duration_, to_, height_, jumps_);
}

// ---------------------------------------------------------------- Bezier curves

Vec2 bezierAt(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    // The four weights add up to 1 for any t; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At t = 0
    // only p0 counts, at t = 1 only p3.
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return createAutoreleased<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(duration);
}

void BezierBy::startWithTarget(Node* target) {
    PathAction::startWithTarget(target);
    const Vec2 s = startPoint();
    // All three points are offsets from the start, not from one another.
    absolute_ = {s + config_.controlPoint1, s + config_.controlPoint2, s + config_.endPosition};
}

void BezierBy::update(float t) {
    placeAt(bezierAt(startPoint(), absolute_.controlPoint1, absolute_.controlPoint2,
                     absolute_.endPosition, t));
}

BezierBy* BezierBy::clone() const {
    return create(duration_, config_);
}

BezierBy* BezierBy::reverse() const {
    // The same curve walked backwards, seen from its end point.
    const Vec2 end = config_.endPosition;
    // Control points (1, 2) and (3, 2) with end (4, 0) become (-1, 2), (-3, 2) and end (-4, 0).
    // The control points swap places because the curve now meets the second one first.
    return create(duration_, {config_.controlPoint2 - end, config_.controlPoint1 - end, -end});
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createAutoreleased<BezierTo>(duration, config);
}

void BezierTo::startWithTarget(Node* target) {
    // Calls PathAction and skips BezierBy, whose start would add the start point to points that
    // are already absolute.
    PathAction::startWithTarget(target);
    absolute_ = config_;
}

BezierTo* BezierTo::clone() const {
    return create(duration_, config_);
}

}  // namespace engine
