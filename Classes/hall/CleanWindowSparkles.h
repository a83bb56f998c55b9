// The twinkles that flash over the glass when a cleaning step is done, so the finished step
// shows even where the star particles are not shipped.
#pragma once

#include "engine/core/Node.h"

namespace snack {

// Tag of every twinkle node, so tests and the screen can find them.
inline constexpr int kCleanWindowSparkleTag = 8101;

// Scatters short-lived twinkles over `area` (in `parent`'s space); they remove themselves.
void twinkleOverGlass(engine::Node* parent, const engine::Rect& area, int z);

}  // namespace snack
