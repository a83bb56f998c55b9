// The matcher's steps: resample, (turn), scale, centre, and the search for the closest template.
#include "gesture/GeometricRecognizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "gesture/SampleGestures.h"

namespace FingerRecognizer {

namespace {
// Stands for "no distance yet" in the searches and as the starting extreme for the bounding box.
constexpr double kFar = std::numeric_limits<double>::max();
}  // namespace

void GeometricRecognizer::loadTemplates() {
    for (const auto& [kind, points] : SampleGestures::all()) addTemplate(kind, points);
}

// The points are normalised with the rotation setting of this moment, and only the result is kept.
void GeometricRecognizer::addTemplate(E_INPUT_KIND kind, const Path2D& points) {
    templates_.push_back({kind, normalizePath(points)});
}

// Affects strokes and templates normalised from now on. Templates already stored are not redone,
// so choose the setting before loading them, or turned strokes would be compared with unturned
// templates.
void GeometricRecognizer::setRotationInvariance(bool on) {
    rotationInvariance_ = on;
    angleRange_ = on ? kInvariantAngleRange : 0.0;
}

RecognitionResult GeometricRecognizer::recognize(const Path2D& points) const {
    if (templates_.empty() || points.empty()) return {E_INPUT_UNKNOWN, 0.0};
    const Path2D stroke = normalizePath(points);
    double best = kFar;
    E_INPUT_KIND kind = E_INPUT_UNKNOWN;
    for (const GestureTemplate& aTemplate : templates_) {
        const double distance = distanceAtBestAngle(stroke, aTemplate);
        if (distance < best) {  // a later template wins only when strictly closer
            best = distance;
            kind = aTemplate.kind;
        }
    }
    if (best == kFar) return {E_INPUT_UNKNOWN, 1.0};
    // A mean distance of 0 gives 1, and 44.19 gives 1 - 44.19 / 176.78 = 0.75. Nothing clamps the
    // result: a distance beyond kHalfDiagonal falls below 0.
    return {kind, 1.0 - best / kHalfDiagonal};
}

// The order matters. Turning comes before scaling because the bounding box depends on the angle,
// and centring comes last because scaling moves the centroid.
Path2D GeometricRecognizer::normalizePath(const Path2D& points) const {
    Path2D path = resample(points, kPointsPerGesture);
    if (rotationInvariance_) path = rotateToZero(path);
    path = scaleToSquare(path, kSquareSize);
    return translateToOrigin(path);
}

// Points every path length / (count - 1) along the stroke. A stroke without length (a finger
// that moved nowhere) gives count copies of its point rather than a division by zero.
Path2D GeometricRecognizer::resample(const Path2D& points, int count) {
    if (points.empty() || count < 2) return points;
    // There is one gap fewer than there are points: a length of 30 with a count of 4 gives an
    // interval of 10.
    const double interval = pathLength(points) / (count - 1);
    if (!(interval > 0)) return Path2D(static_cast<size_t>(count), points.front());
    // A working copy, because the loop inserts points into it as it goes.
    Path2D source = points;
    Path2D result{source.front()};
    double walked = 0;
    for (size_t i = 1; i < source.size(); ++i) {
        const double d = getDistance(source[i - 1], source[i]);
        if (walked + d >= interval && d > 0) {
            // The fraction of this segment still needed to fill the interval: with interval 10, 4
            // already walked and a segment of 12, t is 6 / 12 = 0.5. The check on d above keeps
            // this from dividing by zero.
            const double t = (interval - walked) / d;
            const Point2D q{source[i - 1].x + t * (source[i].x - source[i - 1].x),
                            source[i - 1].y + t * (source[i].y - source[i - 1].y)};
            result.push_back(q);
            // The new point becomes the start of the next segment, so one long segment can yield
            // several points. From (0,0) to (30,0) with interval 10, the passes add x = 10, 20 and
            // 30.
            source.insert(source.begin() + static_cast<std::ptrdiff_t>(i), q);
            walked = 0;
        } else {
            walked += d;
        }
    }
    // Rounding can leave the last point short of the end.
    if (result.size() == static_cast<size_t>(count - 1)) result.push_back(points.back());
    return result;
}

// Measures the angle from the first point to the centroid and turns it away, which puts the first
// point straight to the left of the centroid in x. A start of (0,0) with centroid (5,5) is at 45
// degrees and ends near (-2.07,5).
Path2D GeometricRecognizer::rotateToZero(const Path2D& points) {
    if (points.empty()) return points;
    const Point2D c = centroid(points);
    const double angle = std::atan2(c.y - points.front().y, c.x - points.front().x);
    return rotateBy(points, -angle);
}

// Works on offsets from the centroid, so the centroid stays put and the distances between points
// are kept.
Path2D GeometricRecognizer::rotateBy(const Path2D& points, double radians) {
    const Point2D c = centroid(points);
    const double cosA = std::cos(radians), sinA = std::sin(radians);
    Path2D result;
    result.reserve(points.size());
    for (const Point2D& p : points) {
        result.emplace_back(c.x + (p.x - c.x) * cosA - (p.y - c.y) * sinA,
                            c.y + (p.x - c.x) * sinA + (p.y - c.y) * cosA);
    }
    return result;
}

// Each axis on its own; a flat axis (a straight vertical or horizontal line) becomes 0.
Path2D GeometricRecognizer::scaleToSquare(const Path2D& points, double size) {
    const BoundingBox box = boundingBox(points);
    Path2D result;
    result.reserve(points.size());
    for (const Point2D& p : points) {
        // A box of 50 by 100 scales x by 5 and y by 2.5, so proportions no longer count. The box's
        // corner is not subtracted; translateToOrigin removes the leftover offset.
        result.emplace_back(box.width > 0 ? p.x * size / box.width : 0.0,
                            box.height > 0 ? p.y * size / box.height : 0.0);
    }
    return result;
}

// Afterwards the centroid is (0,0), so where on the screen a stroke was drawn has no effect on the
// match.
Path2D GeometricRecognizer::translateToOrigin(const Path2D& points) {
    const Point2D c = centroid(points);
    Path2D result;
    result.reserve(points.size());
    for (const Point2D& p : points) result.emplace_back(p.x - c.x, p.y - c.y);
    return result;
}

BoundingBox GeometricRecognizer::boundingBox(const Path2D& points) {
    // Without points the extremes below would stay at their starting values and give a meaningless
    // size.
    if (points.empty()) return {};
    double minX = kFar, minY = kFar, maxX = -kFar, maxY = -kFar;
    for (const Point2D& p : points) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Point2D GeometricRecognizer::centroid(const Path2D& points) {
    if (points.empty()) return {};
    Point2D sum;
    for (const Point2D& p : points) {
        sum.x += p.x;
        sum.y += p.y;
    }
    const auto n = static_cast<double>(points.size());
    return {sum.x / n, sum.y / n};
}

// Fewer than two points give 0, which resample turns into copies of the first point.
double GeometricRecognizer::pathLength(const Path2D& points) {
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += getDistance(points[i - 1], points[i]);
    return length;
}

// Corresponding points over the shorter of the two: resampling gives both 128 points, so the
// guard only matters for a path that rounding left a point short.
double GeometricRecognizer::pathDistance(const Path2D& a, const Path2D& b) {
    const size_t n = std::min(a.size(), b.size());
    if (n == 0) return kFar;
    double sum = 0;
    for (size_t i = 0; i < n; ++i) sum += getDistance(a[i], b[i]);
    return sum / static_cast<double>(n);
}

double GeometricRecognizer::getDistance(const Point2D& a, const Point2D& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

double GeometricRecognizer::distanceAtAngle(const Path2D& points, const GestureTemplate& aTemplate,
                                            double degrees) const {
    // Only the stroke is turned; the template stays as stored.
    const Path2D turned = rotateBy(points, degrees * std::numbers::pi / 180.0);
    return pathDistance(turned, aTemplate.points);
}

// Keeps two probes inside the range and drops the end beyond the worse one. For -45 to 45 they
// start at about -10.6 and 10.6 degrees. With rotation off the range is 0, so both probes compare
// the stroke unturned and the loop never runs.
double GeometricRecognizer::distanceAtBestAngle(const Path2D& points,
                                                const GestureTemplate& aTemplate) const {
    const double g = kGoldenRatio;
    double a = -angleRange_, b = angleRange_;
    double x1 = g * a + (1.0 - g) * b;
    double f1 = distanceAtAngle(points, aTemplate, x1);
    double x2 = (1.0 - g) * a + g * b;
    double f2 = distanceAtAngle(points, aTemplate, x2);
    // Each round keeps about 0.618 of the range, so 90 degrees falls to about 1.9 after eight
    // rounds.
    while (std::abs(b - a) > kAnglePrecision) {
        if (f1 < f2) {
            b = x2;
            // The golden ratio makes the old x1 land exactly where the new x2 belongs, so its
            // distance is reused and each round needs only one new comparison.
            x2 = x1;
            f2 = f1;
            x1 = g * a + (1.0 - g) * b;
            f1 = distanceAtAngle(points, aTemplate, x1);
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = (1.0 - g) * a + g * b;
            f2 = distanceAtAngle(points, aTemplate, x2);
        }
    }
    return std::min(f1, f2);
}

}  // namespace FingerRecognizer
