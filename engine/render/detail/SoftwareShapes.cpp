// Upright copies and cut triangles for the software renderer.
#include "engine/render/detail/SoftwareShapes.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

constexpr float kEps = 1e-3f;
// Squared edge times texture size that stays well clear of the rasterizer's overflow.
constexpr float kSafeProduct = 134217728.0f;  // 2^27
constexpr float kLongestEdge = 1024;

bool sameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool near(float a, float b, float eps) {
    return std::fabs(a - b) <= eps;
}

// An edge along one axis: +1 / -1 along x (axis 0) or y (axis 1); false when slanted or empty.
struct AxisStep {
    int axis = 0;
    int sign = 0;
};

bool axisStep(float dx, float dy, float eps, AxisStep& step) {
    const bool alongX = std::fabs(dx) > eps && std::fabs(dy) <= eps;
    const bool alongY = std::fabs(dy) > eps && std::fabs(dx) <= eps;
    if (!alongX && !alongY) return false;
    step = alongX ? AxisStep{0, dx > 0 ? 1 : -1} : AxisStep{1, dy > 0 ? 1 : -1};
    return true;
}

bool isParallelogram(const SDL_Vertex* q, float texEps) {
    const SDL_FPoint* p[4] = {&q[0].position, &q[1].position, &q[2].position, &q[3].position};
    const SDL_FPoint* t[4] = {&q[0].tex_coord, &q[1].tex_coord, &q[2].tex_coord, &q[3].tex_coord};
    return near(p[0]->x + p[2]->x, p[1]->x + p[3]->x, kEps) &&
           near(p[0]->y + p[2]->y, p[1]->y + p[3]->y, kEps) &&
           near(t[0]->x + t[2]->x, t[1]->x + t[3]->x, texEps) &&
           near(t[0]->y + t[2]->y, t[1]->y + t[3]->y, texEps);
}

// Where the texture's x and y axes point on the target, from the two edges out of corner 0.
bool textureAxes(const SDL_Vertex* q, float texEps, AxisStep& u, AxisStep& v) {
    AxisStep screen1, screen3, tex1, tex3;
    const SDL_FPoint &p0 = q[0].position, &p1 = q[1].position, &p3 = q[3].position;
    const SDL_FPoint &t0 = q[0].tex_coord, &t1 = q[1].tex_coord, &t3 = q[3].tex_coord;
    if (!axisStep(p1.x - p0.x, p1.y - p0.y, kEps, screen1) ||
        !axisStep(p3.x - p0.x, p3.y - p0.y, kEps, screen3) || screen1.axis == screen3.axis ||
        !axisStep(t1.x - t0.x, t1.y - t0.y, texEps, tex1) ||
        !axisStep(t3.x - t0.x, t3.y - t0.y, texEps, tex3) || tex1.axis == tex3.axis) {
        return false;
    }
    // The texture axis that runs along an edge points the way that edge does, times the sign
    // of the texture's step along it.
    const AxisStep along1{screen1.axis, screen1.sign * tex1.sign};
    const AxisStep along3{screen3.axis, screen3.sign * tex3.sign};
    u = tex1.axis == 0 ? along1 : along3;
    v = tex1.axis == 0 ? along3 : along1;
    return true;
}

// SDL flips the source first, then turns it clockwise (y runs down) about the centre.
void turnAndFlip(const AxisStep& u, const AxisStep& v, UprightCopy& copy) {
    int flip = SDL_FLIP_NONE;
    if (u.axis == 0) {
        copy.angle = 0;
        if (u.sign < 0) flip |= SDL_FLIP_HORIZONTAL;
        if (v.sign < 0) flip |= SDL_FLIP_VERTICAL;
    } else {
        // A quarter turn takes x to y and y to -x.
        copy.angle = 90;
        if (u.sign < 0) flip |= SDL_FLIP_HORIZONTAL;
        if (v.sign > 0) flip |= SDL_FLIP_VERTICAL;
    }
    copy.flip = static_cast<SDL_RendererFlip>(flip);
}

template <class Get>
SDL_Rect roundedBox(const SDL_Vertex* q, Get get, float sx, float sy) {
    float x0 = get(q[0]).x, x1 = x0, y0 = get(q[0]).y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, get(q[i]).x), x1 = std::max(x1, get(q[i]).x);
        y0 = std::min(y0, get(q[i]).y), y1 = std::max(y1, get(q[i]).y);
    }
    // Both edges are rounded, so rectangles that meet on the target still meet.
    const int left = static_cast<int>(std::lround(x0 * sx));
    const int top = static_cast<int>(std::lround(y0 * sy));
    return {left, top, static_cast<int>(std::lround(x1 * sx)) - left,
            static_cast<int>(std::lround(y1 * sy)) - top};
}

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mix = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
             mix(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

float lengthSquared(const SDL_Vertex& a, const SDL_Vertex& b) {
    const float dx = a.position.x - b.position.x, dy = a.position.y - b.position.y;
    return dx * dx + dy * dy;
}

bool outside(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_FRect& r) {
    const float x0 = std::min({a.position.x, b.position.x, c.position.x});
    const float x1 = std::max({a.position.x, b.position.x, c.position.x});
    const float y0 = std::min({a.position.y, b.position.y, c.position.y});
    const float y1 = std::max({a.position.y, b.position.y, c.position.y});
    return x1 < r.x || y1 < r.y || x0 > r.x + r.w || y0 > r.y + r.h;
}

}  // namespace

bool asUprightCopy(const SDL_Vertex* q, int textureWidth, int textureHeight, UprightCopy& copy) {
    for (int i = 1; i < 4; ++i) {
        if (!sameColor(q[0].color, q[i].color)) return false;
    }
    const int texSize = std::max({textureWidth, textureHeight, 1});
    const float texEps = 0.01f / static_cast<float>(texSize);  // a hundredth of a texel
    AxisStep u, v;
    if (!isParallelogram(q, texEps) || !textureAxes(q, texEps, u, v)) return false;
    turnAndFlip(u, v, copy);
    copy.color = q[0].color;
    copy.source = roundedBox(
        q, [](const SDL_Vertex& c) { return c.tex_coord; }, static_cast<float>(textureWidth),
        static_cast<float>(textureHeight));
    const SDL_Rect box = roundedBox(
        q, [](const SDL_Vertex& c) { return c.position; }, 1, 1);
    const float cx = static_cast<float>(box.x) + static_cast<float>(box.w) / 2;
    const float cy = static_cast<float>(box.y) + static_cast<float>(box.h) / 2;
    // Turned by a quarter, the rectangle SDL is given is the box with its sides swapped.
    const float w = static_cast<float>(copy.angle == 0 ? box.w : box.h);
    const float h = static_cast<float>(copy.angle == 0 ? box.h : box.w);
    copy.target = {cx - w / 2, cy - h / 2, w, h};
    return true;
}

float safeTriangleEdge(int textureSize) {
    const float size = static_cast<float>(std::max(textureSize, 1));
    return std::min(kLongestEdge, std::sqrt(kSafeProduct / size));
}

void appendSplitTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                         float maxEdge, const SDL_FRect& bounds, std::vector<SDL_Vertex>& out) {
    // Pieces off the target are dropped, so a huge triangle costs what it shows.
    if (outside(a, b, c, bounds)) return;
    const float ab = lengthSquared(a, b), bc = lengthSquared(b, c), ca = lengthSquared(c, a);
    const float longest = std::max({ab, bc, ca});
    // Not finite: nothing sensible to draw, and halving would never end.
    if (!std::isfinite(longest)) return;
    if (longest <= maxEdge * maxEdge) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    if (longest == ab) {
        const SDL_Vertex m = midpoint(a, b);
        appendSplitTriangle(a, m, c, maxEdge, bounds, out);
        appendSplitTriangle(m, b, c, maxEdge, bounds, out);
    } else if (longest == bc) {
        const SDL_Vertex m = midpoint(b, c);
        appendSplitTriangle(a, b, m, maxEdge, bounds, out);
        appendSplitTriangle(a, m, c, maxEdge, bounds, out);
    } else {
        const SDL_Vertex m = midpoint(c, a);
        appendSplitTriangle(a, b, m, maxEdge, bounds, out);
        appendSplitTriangle(m, b, c, maxEdge, bounds, out);
    }
}

}  // namespace engine::detail
