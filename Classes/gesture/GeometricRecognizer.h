// Single-stroke shape matching in the manner of the $1 unistroke recogniser: a stroke is
// resampled to 128 evenly spaced points, scaled on each axis into a 250 point square and
// centred on its centroid, then compared point by point with each stored template; the closest
// template wins, with a score of 1 for a perfect match falling towards 0.
#pragma once

#include <vector>

#include "gesture/GestureTypes.h"

namespace FingerRecognizer {

struct BoundingBox {
    double x = 0, y = 0, width = 0, height = 0;
};

class GeometricRecognizer {
public:
    static constexpr int kPointsPerGesture = 128;
    static constexpr double kSquareSize = 250.0;
    static constexpr double kHalfDiagonal = 176.7766952966369;  // half of 250 x sqrt(2)
    static constexpr double kGoldenRatio = 0.6180339887498949;  // (sqrt(5) - 1) / 2
    static constexpr double kAnglePrecision = 2.0;
    static constexpr double kInvariantAngleRange = 45.0;  // degrees

    GeometricRecognizer() = default;

    // The five sample strokes, in their order (SampleGestures).
    void loadTemplates();
    // Normalised before it is kept.
    void addTemplate(E_INPUT_KIND kind, const Path2D& points);
    [[nodiscard]] const std::vector<GestureTemplate>& templates() const { return templates_; }
    // The game keeps strokes as drawn (a circle is told from a line by its shape, a line down
    // from a line up by its direction); on, strokes are turned to a common start angle first.
    void setRotationInvariance(bool on);
    [[nodiscard]] double angleRange() const { return angleRange_; }

    // Kind 34 with score 0 when there is nothing to compare.
    [[nodiscard]] RecognitionResult recognize(const Path2D& points) const;

    // --- the steps, public so that each can be checked on its own ---
    [[nodiscard]] Path2D normalizePath(const Path2D& points) const;
    [[nodiscard]] static Path2D resample(const Path2D& points, int count);
    [[nodiscard]] static Path2D rotateToZero(const Path2D& points);
    // `radians` about the centroid.
    [[nodiscard]] static Path2D rotateBy(const Path2D& points, double radians);
    [[nodiscard]] static Path2D scaleToSquare(const Path2D& points, double size);
    [[nodiscard]] static Path2D translateToOrigin(const Path2D& points);
    [[nodiscard]] static BoundingBox boundingBox(const Path2D& points);
    [[nodiscard]] static Point2D centroid(const Path2D& points);
    [[nodiscard]] static double pathLength(const Path2D& points);
    // Mean distance of corresponding points; the largest double when either path is empty.
    [[nodiscard]] static double pathDistance(const Path2D& a, const Path2D& b);
    [[nodiscard]] static double getDistance(const Point2D& a, const Point2D& b);
    // `degrees` turn the stroke about its centroid before it is compared with the template.
    [[nodiscard]] double distanceAtAngle(const Path2D& points, const GestureTemplate& aTemplate,
                                         double degrees) const;
    // Golden-section search for the best turn in [-angle range, +angle range].
    [[nodiscard]] double distanceAtBestAngle(const Path2D& points,
                                             const GestureTemplate& aTemplate) const;

private:
    double angleRange_ = 0.0;
    bool rotationInvariance_ = false;
    std::vector<GestureTemplate> templates_;
};

}  // namespace FingerRecognizer
