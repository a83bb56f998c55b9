// The plain types of the gesture recogniser: points of a stroke, the kinds of input it reports
// and a stored template.
#pragma once

#include <vector>

namespace FingerRecognizer {

struct Point2D {
    double x = 0;
    double y = 0;
    Point2D() = default;
    Point2D(double px, double py) : x(px), y(py) {}
    bool operator==(const Point2D&) const = default;
};

using Path2D = std::vector<Point2D>;

// What a touch turned out to be.
enum E_INPUT_KIND {
    E_INPUT_CLICK = 0,
    E_INPUT_DOUBLE_CLICK = 1,
    E_INPUT_LINE_DOWN = 2,  // a stroke from top to bottom
    E_INPUT_LINE_UP = 3,    // a stroke from bottom to top
    E_INPUT_CIRCLE = 14,
    E_INPUT_CIRCLE_BACK = 15,  // a circle drawn the other way
    E_INPUT_SWIPE_BACK_AND_FORTH = 33,
    E_INPUT_UNKNOWN = 34,  // a stroke that matches no template well
};

// A kind and its normalised points.
struct GestureTemplate {
    E_INPUT_KIND kind = E_INPUT_UNKNOWN;
    Path2D points;
};

// What recognize() found: the best template's kind and how well it matched (1 is perfect).
struct RecognitionResult {
    E_INPUT_KIND kind = E_INPUT_UNKNOWN;
    double score = 0;
};

}  // namespace FingerRecognizer
