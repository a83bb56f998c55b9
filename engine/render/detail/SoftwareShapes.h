// Shapes in the form SDL's software renderer draws right and safely. Its triangle rasterizer
// computes in fixed point: a triangle whose squared size times its texture's size passes about
// 2^30 overflows (a shifted or garbled picture, or a crash), so triangles are cut smaller. An
// upright rectangle of one colour is better sent as a copy with a source rectangle (flipped and
// turned by quarter turns as SDL_RenderCopyEx does): about ten times cheaper a pixel, and texel
// for pixel where triangles lose the texture's last row and column.
#pragma once

#include <SDL.h>

#include <vector>

namespace engine::detail {

// A copy of part of a texture onto the target, as SDL_RenderCopyExF takes it: `target` is the
// rectangle before the turn of `angle` degrees (0 or 90) about its centre.
struct UprightCopy {
    SDL_Rect source{};
    SDL_FRect target{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{};
};

// Whether the four corners (in order around, target pixels, texture coordinates 0..1 of a
// `textureWidth` x `textureHeight` texture) are an upright rectangle of one colour showing an
// upright part of the texture; fills `copy` when so. `copy.target` may be empty (nothing shows).
[[nodiscard]] bool asUprightCopy(const SDL_Vertex* corners, int textureWidth, int textureHeight,
                                 UprightCopy& copy);

// The longest triangle edge the rasterizer takes safely with a texture of that size (the
// larger side; 0 for no texture).
[[nodiscard]] float safeTriangleEdge(int textureSize);

// Appends the triangle to `out` (three vertices each), halved along its longest edge until no
// edge is longer than `maxEdge`; pieces wholly outside `bounds` (the target) are left out.
void appendSplitTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                         float maxEdge, const SDL_FRect& bounds, std::vector<SDL_Vertex>& out);

}  // namespace engine::detail
