// Where a station's hint hand goes. A target's position is often its corner, and a tool is held
// by its position while it works with its spout or tip: a hand that ends on the target's corner
// leaves the spout beside it. These give the middle of a catching area and the point the finger
// must reach so that the working point lands on it.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace snack {

// The middle of `area`'s world rectangle.
engine::Vec2 middleOf(const engine::Node* area);

// The world point to hold `tool` at (it sits under the finger by its position) for its child
// `workingPoint` to be at `target`, with the tool turned to `degrees` by then (a scoop tips as
// it fills); `degrees` defaults to the tool's rotation now.
engine::Vec2 fingerBringing(const engine::Node* tool, const engine::Node* workingPoint,
                            engine::Vec2 target);
engine::Vec2 fingerBringing(const engine::Node* tool, const engine::Node* workingPoint,
                            engine::Vec2 target, float degrees);

// The centre of a roll over `area` whose swings keep their point inside it as long as they can:
// the middle across, and low enough that the rise of each swing stays in the area.
engine::Vec2 rollCentreIn(const engine::Node* area);

}  // namespace snack
