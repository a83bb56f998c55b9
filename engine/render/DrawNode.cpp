// Draw nodes: every shape becomes triangles in node space when it is added.
#include "engine/render/DrawNode.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Turns every shape into coloured triangles in one vertex list and one index list, which draw()
// hands over in a single call. All shapes end in addFan(): lines become a quad with discs at the
// ends, and borders become lines. Triangles keep the order in which shapes were added. Node colour
// and opacity go into a copy at draw time, so the stored colours stay as given.
constexpr float kPi = 3.14159265358979f;

Vec2 unit(Vec2 v) {
    const float length = v.length();
    // A zero vector stays zero instead of dividing by zero, so a segment with equal ends gets a
    // flat quad and, if thick enough, its round caps.
    return length > 0 ? v * (1 / length) : Vec2();
}

}  // namespace

void DrawNode::addFan(const Vec2* points, unsigned count, Color4B color) {
    if (count < 3) return;
    // Indices count from the start of the shared list, so the fan is shifted by what is already
    // there: with 10 vertices stored, four points give 10, 11, 12 and 10, 12, 13. Every triangle
    // starts at the first point, which is right only for convex outlines.
    const int base = static_cast<int>(vertices_.size());
    for (unsigned i = 0; i < count; ++i) vertices_.push_back({points[i], color});
    for (unsigned i = 1; i + 1 < count; ++i) {
        indices_.insert(indices_.end(),
                        {base, base + static_cast<int>(i), base + static_cast<int>(i) + 1});
    }
}

void DrawNode::addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color4B color) {
    const Vec2 corners[4] = {a, b, c, d};
    addFan(corners, 4, color);
}

void DrawNode::drawSolidCircle(Vec2 center, float radius, float angle, unsigned segments,
                               float scaleX, float scaleY, const Color4F& color) {
    if (segments < 3) segments = 3;
    std::vector<Vec2> rim(segments);
    for (unsigned i = 0; i < segments; ++i) {
        const float a = angle + 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        rim[i] = {center.x + radius * std::cos(a) * scaleX,
                  center.y + radius * std::sin(a) * scaleY};
    }
    addFan(rim.data(), segments, color.toColor4B());
}

void DrawNode::drawDot(Vec2 position, float radius, const Color4F& color) {
    // Two edges per unit of radius, at least 12: radius 8 gives 16, radius 3 gives 12.
    const unsigned segments = std::max(12u, static_cast<unsigned>(radius * 2));
    drawSolidCircle(position, radius, 0, segments, color);
}

void DrawNode::drawSolidPoly(const Vec2* vertices, unsigned count, const Color4F& color) {
    addFan(vertices, count, color.toColor4B());
}

void DrawNode::drawPolygon(const Vec2* vertices, unsigned count, const Color4F& fill,
                           float borderWidth, const Color4F& border) {
    // A fully transparent fill adds no triangles, so erasing with BlendFunc::DISABLE needs
    // drawSolidPoly() instead.
    if (fill.a > 0) addFan(vertices, count, fill.toColor4B());
    if (borderWidth <= 0) return;
    for (unsigned i = 0; i < count; ++i) {
        // The modulo joins the last corner to the first. The width is halved because drawSegment()
        // takes a radius, so the border straddles the edge.
        drawSegment(vertices[i], vertices[(i + 1) % count], borderWidth / 2, border);
    }
}

void DrawNode::drawTriangle(Vec2 a, Vec2 b, Vec2 c, const Color4F& color) {
    const Vec2 corners[3] = {a, b, c};
    addFan(corners, 3, color.toColor4B());
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, const Color4F& color) {
    addQuad(origin, {destination.x, origin.y}, destination, {origin.x, destination.y},
            color.toColor4B());
}

void DrawNode::drawRect(Vec2 origin, Vec2 destination, const Color4F& color) {
    const Vec2 corners[4] = {
        origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    // The default colour has alpha 0, which skips the fill. Width 1 becomes radius 0.5, too thin
    // for caps.
    drawPolygon(corners, 4, Color4F(), 1, color);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, const Color4F& color) {
    const Vec2 along = unit(to - from);
    // The direction turned a quarter left and scaled to half the thickness: along (1, 0) with
    // radius 6 it is (0, 6).
    const Vec2 side{-along.y * radius, along.x * radius};
    addQuad(from - side, to - side, to + side, from + side, color.toColor4B());
    // The caps overlap the quad, so a translucent colour blends twice there.
    if (radius >= 1) {
        const unsigned segments = std::max(8u, static_cast<unsigned>(radius * 2));
        drawSolidCircle(from, radius, 0, segments, color);
        drawSolidCircle(to, radius, 0, segments, color);
    }
}

void DrawNode::clear() {
    vertices_.clear();
    indices_.clear();
}

void DrawNode::draw(RenderContext& ctx, const DrawState& state) {
    if (vertices_.empty()) return;
    const Vertex* shown = vertices_.data();
    if (state.opacity != 255 || state.color != Color3B::WHITE) {
        // The copy keeps the vertex order, so the same indices fit it. A red of 200 under a node
        // red of 128 becomes 100.
        tinted_.assign(vertices_.begin(), vertices_.end());
        shown = tinted_.data();
        for (Vertex& v : tinted_) {
            v.color = {static_cast<uint8_t>(v.color.r * state.color.r / 255),
                       static_cast<uint8_t>(v.color.g * state.color.g / 255),
                       static_cast<uint8_t>(v.color.b * state.color.b / 255),
                       static_cast<uint8_t>(v.color.a * state.opacity / 255)};
        }
    }
    ctx.drawTriangles(shown, vertices_.size(), indices_.data(), indices_.size(), state.transform,
                      nullptr, blend_);
}

}  // namespace engine
