// What the per-frame update of a built-in interval action reads and writes, held by value: the
// action keeps one for itself, and the action manager keeps a copy in its own contiguous storage
// for the actions it steps without going through the action objects (a plain move, scale,
// turn, fade, tint or pause, alone or as a child of a sequence). Both update through the same
// functions (ActionTrackApply.h), so the two ways give the same frames bit for bit.
#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"

namespace engine::detail {

// A path action's start point and the drift others added since the last update.
struct PathTrack {
    Vec2 start;
    Vec2 previous;  // where we put the node last time
    Vec2 drift;
};

struct MoveTrack {
    PathTrack path;
    Vec2 end;
};

struct ScaleTrack {
    float startX = 1, startY = 1;
    float endX = 1, endY = 1;
};

struct RotateTrack {
    float start = 0, end = 0;
};

struct FadeTrack {
    float from = 255;
    uint8_t to = 255;
};

struct TintTrack {
    Color3B from;
    Color3B to;
};

enum class TrackKind : uint8_t { None, Idle, Move, Scale, Rotate, Fade, Tint };

// One of the above; which one is told by a kind kept beside it. The points are 8-aligned, so
// that none of them straddles two cache lines of the action manager's storage (a split load or
// store on every step of a move costs more than its blend).
union alignas(8) TrackState {
    MoveTrack move;
    ScaleTrack scale;
    RotateTrack rotate;
    FadeTrack fade;
    TintTrack tint;
    TrackState() : move() {}
};

// A state and its kind; None where the action has no track of its own.
struct Track {
    TrackState state;
    TrackKind kind = TrackKind::None;
};

}  // namespace engine::detail
