// The matcher on its own: its constants and steps, its own templates, strokes drawn by hand
// (generated here the way a finger draws them: other sizes, places and point counts) and a
// scribble that matches nothing.
#include "gesture/GeometricRecognizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "gesture/SampleGestures.h"

using namespace FingerRecognizer;

namespace {

// A circle in view coordinates (y down) starting at the top; `ccw` goes left first, as the
// game's circle does.
Path2D drawnCircle(double cx, double cy, double r, bool ccw, int points) {
    Path2D path;
    for (int i = 0; i <= points; ++i) {
        // The angle starts at a quarter turn and y is subtracted, so the first point is (cx, cy -
        // r), the top when y grows downwards. With `ccw` the angle grows: a quarter of the way on
        // it is pi and the point is (cx - r, cy), on the left. The inclusive loop gives `points` +
        // 1 points, the last one back on the first.
        const double t = std::numbers::pi / 2 + (ccw ? 1 : -1) * 2 * std::numbers::pi * i / points;
        path.emplace_back(cx + r * std::cos(t), cy - r * std::sin(t));
    }
    return path;
}

// With y growing downwards, y0 < y1 draws a stroke down and y0 > y1 a stroke up. The x sways by at
// most `wobble` to either side, so the line is not perfectly straight.
Path2D drawnLine(double x, double y0, double y1, int points, double wobble) {
    Path2D path;
    for (int i = 0; i <= points; ++i) {
        path.emplace_back(x + wobble * std::sin(i * 0.7), y0 + (y1 - y0) * i / points);
    }
    return path;
}

Path2D drawnSwipe(double x0, double x1, double y, int pointsEachWay) {
    Path2D path;
    for (int i = 0; i <= pointsEachWay; ++i)
        path.emplace_back(x0 + (x1 - x0) * i / pointsEachWay, y);
    // Starts at 1 because the way out already ended on the turning point; 30 points each way give
    // 31 + 30 = 61. The way back sways by up to 3 units, as a finger would not retrace its line
    // exactly.
    for (int i = 1; i <= pointsEachWay; ++i) {
        path.emplace_back(x1 - (x1 - x0) * i / pointsEachWay, y + 3 * std::sin(i * 0.5));
    }
    return path;
}

// A zigzag in a square: corners in a fixed, shapeless order.
Path2D scribble() {
    const double corners[][2] = {{0, 0},     {200, 180}, {20, 160},  {190, 10},
                                 {100, 200}, {60, 30},   {210, 120}, {0, 90}};
    Path2D path;
    for (const auto& c : corners) path.emplace_back(c[0], c[1]);
    return path;
}

}  // namespace

TEST(GeometricRecognizerTest, ConstantsAreTheMatchersOwn) {
    GeometricRecognizer recognizer;
    // Half the diagonal of the 250 square, about 176.8.
    EXPECT_DOUBLE_EQ(GeometricRecognizer::kHalfDiagonal, 0.5 * std::sqrt(2.0 * 250 * 250));
    EXPECT_DOUBLE_EQ(GeometricRecognizer::kGoldenRatio, 0.5 * (std::sqrt(5.0) - 1));
    // Without rotation invariance no turning is allowed for, which keeps strokes that differ only
    // in direction, such as line up and line down, apart.
    EXPECT_EQ(recognizer.angleRange(), 0.0);
    recognizer.setRotationInvariance(true);
    EXPECT_EQ(recognizer.angleRange(), 45.0);
}

TEST(GeometricRecognizerTest, TemplatesLoadInOrderNormalised) {
    GeometricRecognizer recognizer;
    recognizer.loadTemplates();
    const std::vector<E_INPUT_KIND> kinds = {E_INPUT_LINE_DOWN, E_INPUT_LINE_UP, E_INPUT_CIRCLE,
                                             E_INPUT_CIRCLE_BACK, E_INPUT_SWIPE_BACK_AND_FORTH};
    ASSERT_EQ(recognizer.templates().size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        const GestureTemplate& t = recognizer.templates()[i];
        EXPECT_EQ(t.kind, kinds[i]);
        EXPECT_EQ(t.points.size(), 128u) << "template " << i;
        const Point2D c = GeometricRecognizer::centroid(t.points);
        EXPECT_NEAR(c.x, 0, 1e-9);
        EXPECT_NEAR(c.y, 0, 1e-9);
    }
    EXPECT_EQ(SampleGestures::circle().size(), 44u);
    EXPECT_EQ(SampleGestures::circleBack().size(), 43u);
    EXPECT_EQ(SampleGestures::swipeBackAndForth().size(), 42u);
    // The samples use view coordinates too: going up means y falls, here from 14 to 1.
    EXPECT_EQ(SampleGestures::lineUp().front(), Point2D(0, 14));
    EXPECT_EQ(SampleGestures::lineUp().back(), Point2D(0, 1));
}

TEST(GeometricRecognizerTest, StepsResampleScaleAndCentre) {
    const Path2D line = SampleGestures::lineDown();
    const Path2D resampled = GeometricRecognizer::resample(line, 128);
    ASSERT_EQ(resampled.size(), 128u);
    EXPECT_EQ(resampled.front(), Point2D(0, 0));
    EXPECT_NEAR(resampled.back().y, 14, 1e-9);
    EXPECT_NEAR(resampled[1].y - resampled[0].y, 14.0 / 127, 1e-9);
    // A vertical line has no width: every x becomes 0, y fills the square.
    const Path2D scaled = GeometricRecognizer::scaleToSquare(resampled, 250);
    EXPECT_EQ(GeometricRecognizer::boundingBox(scaled).width, 0);
    EXPECT_NEAR(GeometricRecognizer::boundingBox(scaled).height, 250, 1e-9);
    // A finger that moved nowhere gives copies of its point, not a division by zero.
    const Path2D still = GeometricRecognizer::resample({{5, 5}, {5, 5}, {5, 5}}, 128);
    ASSERT_EQ(still.size(), 128u);
    EXPECT_EQ(still.back(), Point2D(5, 5));
    // The two points are centred on the origin, so turning about their centroid or about the
    // origin gives the same result: a quarter turn takes (1, 0) to (0, 1).
    const Path2D turned = GeometricRecognizer::rotateBy({{1, 0}, {-1, 0}}, std::numbers::pi / 2);
    EXPECT_NEAR(turned[0].x, 0, 1e-12);
    EXPECT_NEAR(turned[0].y, 1, 1e-12);
    // The distance is the mean over the point pairs: 5 for the first (3, 4, 5) and 0 for the
    // second make 2.5.
    EXPECT_DOUBLE_EQ(GeometricRecognizer::pathDistance({{0, 0}, {0, 0}}, {{3, 4}, {0, 0}}), 2.5);
}

TEST(GeometricRecognizerTest, RecognisesItsOwnTemplates) {
    GeometricRecognizer recognizer;
    recognizer.loadTemplates();
    // The raw sample points go in, not the stored 128-point templates, so a score of 1 needs a
    // stroke to be normalised just as the templates were.
    for (const auto& [kind, points] : SampleGestures::all()) {
        const RecognitionResult result = recognizer.recognize(points);
        EXPECT_EQ(result.kind, kind);
        EXPECT_NEAR(result.score, 1.0, 1e-9) << "kind " << kind;
    }
}

TEST(GeometricRecognizerTest, RecognisesStrokesDrawnByHand) {
    GeometricRecognizer recognizer;
    recognizer.loadTemplates();
    const struct {
        const char* what;
        Path2D stroke;
        E_INPUT_KIND kind;
    } cases[] = {
        {"line down", drawnLine(400, 100, 420, 40, 2), E_INPUT_LINE_DOWN},
        {"line up", drawnLine(300, 500, 120, 25, 3), E_INPUT_LINE_UP},
        {"circle left first", drawnCircle(480, 320, 120, true, 60), E_INPUT_CIRCLE},
        {"circle right first", drawnCircle(200, 200, 60, false, 33), E_INPUT_CIRCLE_BACK},
        {"swipe there and back", drawnSwipe(100, 700, 300, 30), E_INPUT_SWIPE_BACK_AND_FORTH},
    };
    for (const auto& c : cases) {
        const RecognitionResult result = recognizer.recognize(c.stroke);
        EXPECT_EQ(result.kind, c.kind) << c.what;
        // The same 0.5 is the ceiling for the scribble below, so this margin is what parts a drawn
        // gesture from a shapeless one.
        EXPECT_GT(result.score, 0.5) << c.what;
    }
}

TEST(GeometricRecognizerTest, AScribbleScoresTooLowAndNothingMatchesWithoutTemplates) {
    GeometricRecognizer recognizer;
    // With no templates loaded there is nothing to compare with, and the result is the unknown
    // kind with a score of exactly 0.
    EXPECT_EQ(recognizer.recognize(scribble()).kind, E_INPUT_UNKNOWN);
    EXPECT_EQ(recognizer.recognize(scribble()).score, 0.0);
    recognizer.loadTemplates();
    EXPECT_LE(recognizer.recognize(scribble()).score, 0.5);
    // An empty stroke must be turned down even with the templates loaded, as it has no points to
    // resample.
    EXPECT_EQ(recognizer.recognize({}).kind, E_INPUT_UNKNOWN);
}
