// Easing curves: maps of time fraction t in [0, 1] to progress, each exactly 0 at t = 0 and
// exactly 1 at t = 1. Back and elastic curves overshoot in between. Kept free of actions so
// that they can be checked alone; ActionsEase.h wraps them around interval actions.
#pragma once

namespace engine::easing {

inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kDefaultElasticPeriod = 0.3f;

[[nodiscard]] float linear(float t);

// Power curves: t^rate, t^(1/rate), and the two joined at the middle.
[[nodiscard]] float easeIn(float t, float rate);
[[nodiscard]] float easeOut(float t, float rate);
[[nodiscard]] float easeInOut(float t, float rate);

[[nodiscard]] float sineIn(float t);
[[nodiscard]] float sineOut(float t);
[[nodiscard]] float sineInOut(float t);

[[nodiscard]] float quadIn(float t);
[[nodiscard]] float quadOut(float t);
[[nodiscard]] float quadInOut(float t);

[[nodiscard]] float exponentialIn(float t);
[[nodiscard]] float exponentialOut(float t);
[[nodiscard]] float exponentialInOut(float t);

// Pulls back before leaving (In) or overshoots before settling (Out).
[[nodiscard]] float backIn(float t);
[[nodiscard]] float backOut(float t);
[[nodiscard]] float backInOut(float t);

// A decaying spring; `period` is the length of one swing as a fraction of the duration.
[[nodiscard]] float elasticIn(float t, float period);
[[nodiscard]] float elasticOut(float t, float period);
[[nodiscard]] float elasticInOut(float t, float period);

[[nodiscard]] float bounceIn(float t);
[[nodiscard]] float bounceOut(float t);
[[nodiscard]] float bounceInOut(float t);

}  // namespace engine::easing
