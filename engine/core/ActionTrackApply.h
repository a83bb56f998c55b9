// The updates of the tracks in ActionTrack.h: the state at fraction t applied to a node. Inline,
// because the action manager runs them in its innermost loop.
#pragma once

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/core/ActionInterval.h"
#include "engine/core/ActionTrack.h"
#include "engine/core/Node.h"

namespace engine::detail {

// Rounded, and kept in range when an easing overshoots. Adding a half and truncating rounds a
// positive value and is much cheaper than lround on every step. NaN ends up as 0. The clamps are
// written so that they become the processor's min and max rather than branches.
[[nodiscard]] inline uint8_t toChannel(float value) {
#ifdef __SSE2__
    // maxss(a, b) is a > b ? a : b and minss(a, b) is a < b ? a : b, the tests below.
    const __m128 low = _mm_max_ss(_mm_set_ss(value), _mm_setzero_ps());
    const float clamped = _mm_cvtss_f32(_mm_min_ss(low, _mm_set_ss(255.0f)));
#else
    const float low = value > 0.0f ? value : 0.0f;  // NaN fails the test: 0
    const float clamped = low < 255.0f ? low : 255.0f;
#endif
    return static_cast<uint8_t>(clamped + 0.5f);
}

[[nodiscard]] inline Color3B blend(Color3B from, Color3B to, float t) {
    return {toChannel(lerp(from.r, to.r, t)), toChannel(lerp(from.g, to.g, t)),
            toChannel(lerp(from.b, to.b, t))};
}

// Starts a path where the node stands.
inline void startPath(PathTrack& p, const Node& target) {
    p.start = p.previous = target.getPosition();
    p.drift = {};
}

// Puts the node at `point` of the path plus the drift; points are in the parent's space.
inline void placeOnPath(PathTrack& p, Node& target, Vec2 point) {
    p.drift += target.getPosition() - p.previous;
    p.previous = point + p.drift;
    target.setPosition(p.previous);
}

inline void applyMove(PathTrack& path, Vec2 end, Node& target, float t) {
    placeOnPath(path, target, lerp(path.start, end, t));
}

inline void applyScale(const ScaleTrack& s, Node& target, float t) {
    target.setScale(lerp(s.startX, s.endX, t), lerp(s.startY, s.endY, t));
}

inline void applyRotate(const RotateTrack& r, Node& target, float t) {
    target.setRotation(lerp(r.start, r.end, t));
}

inline void applyFade(const FadeTrack& f, Node& target, float t) {
    target.setOpacity(toChannel(lerp(f.from, f.to, t)));
}

inline void applyTint(const TintTrack& c, Node& target, float t) {
    target.setColor(blend(c.from, c.to, t));
}

// The update of a track whose kind is known where it is called (the action manager's loop
// picks the kind once per slot).
template <TrackKind K>
[[gnu::always_inline]] inline void applyTrackOf(TrackState& track, Node& target, float t) {
    if constexpr (K == TrackKind::Move) {
        applyMove(track.move.path, track.move.end, target, t);
    } else if constexpr (K == TrackKind::Scale) {
        applyScale(track.scale, target, t);
    } else if constexpr (K == TrackKind::Rotate) {
        applyRotate(track.rotate, target, t);
    } else if constexpr (K == TrackKind::Fade) {
        applyFade(track.fade, target, t);
    } else if constexpr (K == TrackKind::Tint) {
        applyTint(track.tint, target, t);
    } else {
        static_assert(K == TrackKind::Idle, "a track of kind None has no update of its own");
    }
}

// False for a track of kind None (the action updates itself).
[[gnu::always_inline]] inline bool applyTrack(Track& track, Node& target, float t) {
    switch (track.kind) {
        case TrackKind::Idle:
            return true;
        case TrackKind::Move:
            applyTrackOf<TrackKind::Move>(track.state, target, t);
            return true;
        case TrackKind::Scale:
            applyTrackOf<TrackKind::Scale>(track.state, target, t);
            return true;
        case TrackKind::Rotate:
            applyTrackOf<TrackKind::Rotate>(track.state, target, t);
            return true;
        case TrackKind::Fade:
            applyTrackOf<TrackKind::Fade>(track.state, target, t);
            return true;
        case TrackKind::Tint:
            applyTrackOf<TrackKind::Tint>(track.state, target, t);
            return true;
        case TrackKind::None:
            break;
    }
    return false;
}

}  // namespace engine::detail
