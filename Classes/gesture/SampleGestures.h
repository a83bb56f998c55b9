// The sample strokes the recogniser's templates are made from, in the order they are loaded.
#pragma once

#include <utility>
#include <vector>

#include "gesture/GestureTypes.h"

namespace FingerRecognizer {

class SampleGestures {
public:
    // (0, 0) to (0, 14): a line drawn downwards in view coordinates.
    [[nodiscard]] static Path2D lineDown();
    // The line down backwards, without its first point.
    [[nodiscard]] static Path2D lineUp();
    // A hand-drawn loop of 44 points.
    [[nodiscard]] static Path2D circle();
    // The loop backwards, without its first point.
    [[nodiscard]] static Path2D circleBack();
    // Along y = 0 from x 80 to 280 and back to 80.
    [[nodiscard]] static Path2D swipeBackAndForth();
    // All five with their kinds.
    [[nodiscard]] static std::vector<std::pair<E_INPUT_KIND, Path2D>> all();
};

}  // namespace FingerRecognizer
