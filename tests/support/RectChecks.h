// How two rectangles of the screen stand to each other, for the tests that keep widgets clear of
// one another or inside a window or a list.
#pragma once

#include "engine/core/Geometry.h"

namespace testing_support {

// The two share no more than an edge; `slack` points of rounding are let pass.
[[nodiscard]] inline bool apart(const engine::Rect& a, const engine::Rect& b, float slack = 0) {
    return a.getMaxX() <= b.getMinX() + slack || b.getMaxX() <= a.getMinX() + slack ||
           a.getMaxY() <= b.getMinY() + slack || b.getMaxY() <= a.getMinY() + slack;
}

// `inner` lies wholly inside `outer`; `slack` points of rounding are let pass.
[[nodiscard]] inline bool inside(const engine::Rect& inner, const engine::Rect& outer,
                                 float slack = 0) {
    return inner.getMinX() >= outer.getMinX() - slack &&
           inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

}  // namespace testing_support
