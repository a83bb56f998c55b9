// Bezier easing: find the curve parameter whose time coordinate is the progress (the time
// coordinate only grows, since editors keep cx1 and cx2 inside 0..1), then read its value.
#include "engine/anim/SkeletonCurve.h"

#include <algorithm>

namespace engine {
namespace {

// One coordinate of the cubic from 0 through p1 and p2 to 1.
float cubic(float p1, float p2, float t) {
    const float u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

}  // namespace

float SkeletonCurve::apply(float progress) const {
    progress = std::clamp(progress, 0.0f, 1.0f);
    switch (kind) {
        case Kind::LINEAR:
            return progress;
        case Kind::STEPPED:
            return 0;
        case Kind::BEZIER:
            break;
    }
    const float x1 = std::clamp(cx1, 0.0f, 1.0f), x2 = std::clamp(cx2, 0.0f, 1.0f);
    float low = 0, high = 1;
    // Thirty halvings leave the parameter closer than a float can tell apart near 1.
    for (int i = 0; i < 30; ++i) {
        const float mid = (low + high) / 2;
        if (cubic(x1, x2, mid) < progress) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return cubic(cy1, cy2, (low + high) / 2);
}

}  // namespace engine
