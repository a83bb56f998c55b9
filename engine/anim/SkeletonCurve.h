// How a skeleton timeline moves from one key to the next: straight, held until the next key
// ("stepped"), or along a cubic Bezier whose control points are given in the unit square of
// (time, value), as the skeleton JSON writes them.
#pragma once

namespace engine {

struct SkeletonCurve {
    enum class Kind { LINEAR, STEPPED, BEZIER };
    Kind kind = Kind::LINEAR;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

    static SkeletonCurve bezier(float cx1, float cy1, float cx2, float cy2) {
        return {Kind::BEZIER, cx1, cy1, cx2, cy2};
    }
    // How far (0..1, may overshoot for a Bezier) the value has gone when `progress` (0..1) of
    // the time between the two keys has passed.
    [[nodiscard]] float apply(float progress) const;
};

}  // namespace engine
