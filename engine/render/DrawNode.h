// Shapes drawn in code: discs, polygons, segments, rectangles, dots. Shapes pile up until
// clear(). The blend function applies to all of them; with BlendFunc::DISABLE a transparent
// shape drawn into a render texture erases what it covers.
#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Color4F.h"
#include "engine/render/RenderContext.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create() { return createAutoreleased<DrawNode>(); }
    bool init() override { return true; }

    // A filled ellipse of `segments` edges around `center`, turned by `angle` radians.
    void drawSolidCircle(Vec2 center, float radius, float angle, unsigned segments, float scaleX,
                         float scaleY, const Color4F& color);
    void drawSolidCircle(Vec2 center, float radius, float angle, unsigned segments,
                         const Color4F& color) {
        drawSolidCircle(center, radius, angle, segments, 1, 1, color);
    }
    void drawDot(Vec2 position, float radius, const Color4F& color);
    // A convex polygon, filled.
    void drawSolidPoly(const Vec2* vertices, unsigned count, const Color4F& color);
    // Filled (fill may be transparent) with a border of `borderWidth` points when above 0.
    void drawPolygon(const Vec2* vertices, unsigned count, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    void drawTriangle(Vec2 a, Vec2 b, Vec2 c, const Color4F& color);
    void drawSolidRect(Vec2 origin, Vec2 destination, const Color4F& color);
    void drawRect(Vec2 origin, Vec2 destination, const Color4F& color);
    // A thick line with round ends, `radius` being half its thickness.
    void drawSegment(Vec2 from, Vec2 to, float radius, const Color4F& color);
    void drawLine(Vec2 from, Vec2 to, const Color4F& color) { drawSegment(from, to, 0.5f, color); }
    void clear();

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return blend_; }
    [[nodiscard]] size_t getVertexCount() const { return vertices_.size(); }

    void draw(RenderContext& ctx, const DrawState& state) override;
    [[nodiscard]] const char* typeName() const override { return "DrawNode"; }

private:
    void addFan(const Vec2* points, unsigned count, Color4B color);
    void addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color4B color);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vertex> tinted_;  // reused each draw
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
