// Actions that carry a node along a path: straight moves, jumps and cubic Bezier curves, each as
// "By" (relative to where the node starts) and "To" (to an absolute point).
//
// Path actions stack: whatever else moves the node while one runs (another path action, game
// code) is kept and added on top, so a move and a jump can run together in a spawn.
#pragma once

#include "engine/core/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace engine {

// Common part: the start point and the drift others added since the last update.
class PathAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;

protected:
    // Puts the node at `point` of the path plus the drift; points are in the parent's space.
    void placeAt(Vec2 point);
    [[nodiscard]] Vec2 startPoint() const { return path_.start; }

    detail::PathTrack path_;
};

class MoveBy : public PathAction {
public:
    static MoveBy* create(float duration, Vec2 delta);
    bool init(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) final;
    [[nodiscard]] bool copyTrack(detail::Track& out) const final;
    [[nodiscard]] MoveBy* clone() const override;
    [[nodiscard]] MoveBy* reverse() const override;

protected:
    Vec2 delta_;
    Vec2 end_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 position);
    bool init(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    [[nodiscard]] MoveTo* clone() const override;
    [[nodiscard]] MoveTo* reverse() const override { return nullptr; }

private:
    Vec2 to_;
};

// `jumps` parabolic hops of `height` points while travelling by `delta`.
class JumpBy : public PathAction {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    bool init(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] JumpBy* clone() const override;
    [[nodiscard]] JumpBy* reverse() const override;

protected:
    Vec2 delta_;
    Vec2 end_;
    float height_ = 0;
    int jumps_ = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    bool init(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    [[nodiscard]] JumpTo* clone() const override;
    [[nodiscard]] JumpTo* reverse() const override { return nullptr; }

private:
    Vec2 to_;
};

// A cubic curve: from the start through two control points to the end point.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// The curve at t of the cubic with points p0 (start) to p3 (end); exact at both ends.
[[nodiscard]] Vec2 bezierAt(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

// Control and end points relative to where the node starts.
class BezierBy : public PathAction {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] BezierBy* clone() const override;
    [[nodiscard]] BezierBy* reverse() const override;

protected:
    BezierConfig config_;
    BezierConfig absolute_;  // the points in the parent's space, fixed at start
};

// Control and end points in the parent's space.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    [[nodiscard]] BezierTo* clone() const override;
    [[nodiscard]] BezierTo* reverse() const override { return nullptr; }
};

}  // namespace engine
