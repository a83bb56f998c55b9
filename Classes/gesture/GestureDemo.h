// A small stage for the gesture recogniser: a touch layer over a layout's "Panel_Gesture" that
// writes what it heard into the layout's "Txt_Status" ("click at 120,80", "gesture 14 circle").
// The layout viewer attaches it to any layout with that panel (ui/UI_GestureDemo.csb).
#pragma once

#include <string>

#include "gesture/CTouchManager.h"

namespace engine {
class Node;
}

namespace snack {

// The name of a kind as the demo shows it.
[[nodiscard]] std::string gestureKindName(FingerRecognizer::E_INPUT_KIND kind);

// Adds a listening CTouchManager to the layout; null when it has no "Panel_Gesture".
FingerRecognizer::CTouchManager* attachGestureDemo(engine::Node* layoutRoot);

}  // namespace snack
