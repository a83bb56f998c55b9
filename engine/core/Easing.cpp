// The easing curves. Every curve pins its ends: float rounding in the formulas must not leave
// an eased move a hair short of its target.
#include "engine/core/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// The curve's own value in between, the exact ends outside.
template <class Curve>
float pinned(float t, Curve curve) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return curve(t);
}

// An in-curve joined at the middle with its mirror image.
template <class Curve>
float inOutOf(float t, Curve in) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
}  // namespace

float linear(float t) {
    return t;
}

float easeIn(float t, float rate) {
    return pinned(t, [rate](float x) { return std::pow(x, rate); });
}

float easeOut(float t, float rate) {
    return pinned(t, [rate](float x) { return std::pow(x, 1 / rate); });
}

float easeInOut(float t, float rate) {
    return pinned(
        t, [rate](float x) { return inOutOf(x, [rate](float y) { return std::pow(y, rate); }); });
}

float sineIn(float t) {
    return pinned(t, [](float x) { return 1 - std::cos(x * kPi / 2); });
}

float sineOut(float t) {
    return pinned(t, [](float x) { return std::sin(x * kPi / 2); });
}

float sineInOut(float t) {
    return pinned(t, [](float x) { return (1 - std::cos(x * kPi)) / 2; });
}

float quadIn(float t) {
    return pinned(t, [](float x) { return x * x; });
}

float quadOut(float t) {
    return pinned(t, [](float x) { return 1 - (1 - x) * (1 - x); });
}

float quadInOut(float t) {
    return pinned(t, [](float x) { return inOutOf(x, [](float y) { return y * y; }); });
}

float exponentialIn(float t) {
    return pinned(t, [](float x) { return std::exp2(10 * (x - 1)); });
}

float exponentialOut(float t) {
    return pinned(t, [](float x) { return 1 - std::exp2(-10 * x); });
}

float exponentialInOut(float t) {
    return pinned(
        t, [](float x) { return inOutOf(x, [](float y) { return std::exp2(10 * (y - 1)); }); });
}

namespace {
float backInRaw(float x) {
    const float s = kBackOvershoot;
    return x * x * ((s + 1) * x - s);
}
}  // namespace

float backIn(float t) {
    return pinned(t, backInRaw);
}

float backOut(float t) {
    return pinned(t, [](float x) { return 1 - backInRaw(1 - x); });
}

float backInOut(float t) {
    // The usual stronger overshoot for the joined curve.
    return pinned(t, [](float x) {
        return inOutOf(x, [](float y) {
            const float s = kBackOvershoot * 1.525f;
            return y * y * ((s + 1) * y - s);
        });
    });
}

namespace {
// The in-curve of the spring: it swings with growing amplitude and arrives at 1 at x = 1.
float elasticInRaw(float x, float period) {
    const float shift = period / 4;
    const float u = x - 1;
    return -std::exp2(10 * u) * std::sin((u - shift) * 2 * kPi / period);
}
}  // namespace

float elasticIn(float t, float period) {
    return pinned(t, [period](float x) { return elasticInRaw(x, period); });
}

float elasticOut(float t, float period) {
    return pinned(t, [period](float x) { return 1 - elasticInRaw(1 - x, period); });
}

float elasticInOut(float t, float period) {
    return pinned(t, [period](float x) {
        return inOutOf(x, [period](float y) { return elasticInRaw(y, period); });
    });
}

float bounceOut(float t) {
    // Four parabolic hops of shrinking height that land on 1.
    return pinned(t, [](float x) {
        constexpr float k = 7.5625f, w = 2.75f;
        if (x < 1 / w) return k * x * x;
        if (x < 2 / w) return k * (x - 1.5f / w) * (x - 1.5f / w) + 0.75f;
        if (x < 2.5f / w) return k * (x - 2.25f / w) * (x - 2.25f / w) + 0.9375f;
        return k * (x - 2.625f / w) * (x - 2.625f / w) + 0.984375f;
    });
}

float bounceIn(float t) {
    return pinned(t, [](float x) { return 1 - bounceOut(1 - x); });
}

float bounceInOut(float t) {
    return pinned(t, [](float x) { return inOutOf(x, bounceIn); });
}

}  // namespace engine::easing
