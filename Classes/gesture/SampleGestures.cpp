// The five sample strokes: two lines, a loop both ways and a swipe there and back.
#include "gesture/SampleGestures.h"

#include <algorithm>

namespace FingerRecognizer {

namespace {

// Reversed, dropping the stroke's first point (the sample the reverse was recorded from).
Path2D reversedWithoutFirst(const Path2D& path) {
    // rend() - 1 on an empty path would step outside the range, so an empty stroke comes back
    // empty before the iterators are touched.
    if (path.empty()) return {};
    // In a reverse range the last element is the stroke's first point, and stopping one short
    // leaves it out. The line down, (0, 0) to (0, 14), becomes (0, 14) to (0, 1): 14 points from
    // 15.
    return Path2D(path.rbegin(), path.rend() - 1);
}

}  // namespace

Path2D SampleGestures::lineDown() {
    Path2D path;
    for (int y = 0; y <= 14; ++y) path.emplace_back(0, y);
    return path;
}

Path2D SampleGestures::lineUp() {
    return reversedWithoutFirst(lineDown());
}

Path2D SampleGestures::circle() {
    // The order of the points is what gives the loop its direction, and circleBack() depends on
    // it. The loop is not quite closed: it starts at (127, 141) and ends at (126, 139).
    static constexpr int kPoints[][2] = {
        {127, 141}, {124, 140}, {120, 139}, {118, 139}, {116, 139}, {111, 140}, {109, 141},
        {104, 144}, {100, 147}, {96, 152},  {93, 157},  {90, 163},  {87, 169},  {85, 175},
        {83, 181},  {82, 190},  {82, 195},  {83, 200},  {84, 205},  {88, 213},  {91, 216},
        {96, 219},  {103, 222}, {108, 224}, {111, 224}, {120, 224}, {133, 223}, {142, 222},
        {152, 218}, {160, 214}, {167, 210}, {173, 204}, {178, 198}, {179, 196}, {182, 188},
        {182, 177}, {178, 167}, {170, 150}, {163, 138}, {152, 130}, {143, 129}, {140, 131},
        {129, 136}, {126, 139}};
    Path2D path;
    for (const auto& p : kPoints) path.emplace_back(p[0], p[1]);
    return path;
}

Path2D SampleGestures::circleBack() {
    return reversedWithoutFirst(circle());
}

Path2D SampleGestures::swipeBackAndForth() {
    // 42 points: 22 on the way out and 20 back. The turning point 280 appears once, while 200
    // comes twice in a row on the way out, so one step has no length.
    static constexpr int kXs[] = {80,  90,  100, 110, 120, 130, 140, 150, 160, 170, 180,
                                  190, 200, 200, 210, 220, 230, 240, 250, 260, 270, 280,
                                  270, 260, 250, 240, 230, 220, 210, 200, 190, 180, 170,
                                  160, 150, 140, 130, 120, 110, 100, 90,  80};
    Path2D path;
    for (int x : kXs) path.emplace_back(x, 0);
    return path;
}

// Each call builds the five strokes anew, so the caller owns the result and may change it.
std::vector<std::pair<E_INPUT_KIND, Path2D>> SampleGestures::all() {
    return {{E_INPUT_LINE_DOWN, lineDown()},
            {E_INPUT_LINE_UP, lineUp()},
            {E_INPUT_CIRCLE, circle()},
            {E_INPUT_CIRCLE_BACK, circleBack()},
            {E_INPUT_SWIPE_BACK_AND_FORTH, swipeBackAndForth()}};
}

}  // namespace FingerRecognizer
