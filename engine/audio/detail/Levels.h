// The ranges volumes, gains, pans and pitches are held to, the same for every back end.
#pragma once

namespace engine::detail {

inline constexpr float kMinPitch = 0.5f;
inline constexpr float kMaxPitch = 2.0f;

// Into 0..1; NaN counts as silence.
[[nodiscard]] inline float clampUnit(float value) {
    if (!(value > 0.0f)) return 0.0f;
    return value > 1.0f ? 1.0f : value;
}

// Into -1..1; NaN counts as the middle.
[[nodiscard]] inline float clampPan(float pan) {
    if (!(pan == pan)) return 0.0f;
    return pan < -1.0f ? -1.0f : pan > 1.0f ? 1.0f : pan;
}

// An octave either way is as far as a game sound is bent; NaN counts as unchanged.
[[nodiscard]] inline float clampPitch(float pitch) {
    if (!(pitch == pitch)) return 1.0f;
    return pitch < kMinPitch ? kMinPitch : pitch > kMaxPitch ? kMaxPitch : pitch;
}

}  // namespace engine::detail
