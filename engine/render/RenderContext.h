// What nodes draw with: an SDL_Renderer, the target being drawn into (the frame or a render
// texture), the transform from world points to that target's pixels, clip rectangles, and a
// batch that merges consecutive triangles of one texture and blend mode into one
// SDL_RenderGeometry call.
#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/detail/GeometryBatch.h"
#include "engine/render/detail/SoftwareShapes.h"

namespace engine {

class Texture2D;

// One corner of a mesh: where it is (node points), its colour, where it samples the texture
// (0..1, v downwards as in the image).
struct Vertex {
    Vec2 position;
    Color4B color;
    float u = 0, v = 0;
};

class RenderContext {
public:
    // Draws into `target` (null: the renderer's default target, the frame), mapping world
    // points through `worldToPixels`.
    RenderContext(SDL_Renderer* renderer, SDL_Texture* target,
                  const AffineTransform& worldToPixels);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    // The usual mapping of a target: `points` of world space onto `pixels`, origin bottom-left
    // and y up in points, top-left and y down in pixels, `offset` pixels in from the corner.
    [[nodiscard]] static AffineTransform pointsToPixels(Size points, Size pixels, Vec2 offset = {});

    // Makes this the target SDL draws into; draws pending elsewhere are sent first. end()
    // sends what is pending and goes back to the target that was current before.
    void begin();
    void end();
    [[nodiscard]] bool isActive() const { return active_; }
    // The context drawing right now, if any (render textures drawn into mid-frame use it to
    // send the frame's pending draws first).
    [[nodiscard]] static RenderContext* current();

    void setWorldToPixels(const AffineTransform& worldToPixels);
    [[nodiscard]] const AffineTransform& getWorldToPixels() const { return worldToPixels_; }
    // How many target pixels one world point covers (the larger axis); text is rasterised to it.
    [[nodiscard]] float getPixelsPerPoint() const { return pixelsPerPoint_; }
    [[nodiscard]] SDL_Renderer* getRenderer() const { return renderer_; }
    [[nodiscard]] SDL_Texture* getTarget() const { return target_; }

    // Triangles given as vertices in node space and index triples.
    void drawTriangles(const Vertex* vertices, size_t vertexCount, const int* indices,
                       size_t indexCount, const AffineTransform& nodeToWorld,
                       const Texture2D* texture, BlendFunc blend);
    // A quad: corners in order bottom-left, bottom-right, top-right, top-left.
    void drawQuad(const Vertex (&corners)[4], const AffineTransform& nodeToWorld,
                  const Texture2D* texture, BlendFunc blend);
    // A whole texture on the node-space rectangle (0, 0)..`size`, tinted by `color`. Where the
    // rectangle stays upright in the target it is copied texel for pixel (text needs that: see
    // the .cpp); turned or sheared it goes as a quad.
    void drawTexture(const Texture2D* texture, Size size, Color4B color,
                     const AffineTransform& nodeToWorld, BlendFunc blend);

    // Axis-aligned clipping of a world rectangle (the box of a rotated one); nested clips
    // intersect. Every push needs its pop.
    void pushClip(const Rect& worldRect);
    void popClip();
    [[nodiscard]] bool isClippedAway() const { return clippedAway_; }

    // Sends pending triangles to SDL.
    void flush();
    // SDL_RenderGeometry and copy calls made so far (for tests and benchmarks of batching).
    [[nodiscard]] unsigned getSubmittedCalls() const { return batch_.submittedCalls() + copies_; }
    // Target pixels covered by the draws so far, overlaps counted each time (the frame's
    // overdraw, for benchmarks against plain full-frame layers).
    [[nodiscard]] double getCoveredPixels() const { return covered_; }

    // Called once before the first alpha-blended draw after arm(); a render texture uses it to
    // switch its pixels to premultiplied alpha only when blending into them needs it.
    void armBeforeBlend(std::function<void()> hook);

private:
    void prepareBatch(SDL_Texture* texture, SDL_BlendMode mode);
    // Checks that the draw can happen and readies the batch for its texture and mode.
    [[nodiscard]] bool startSubmit(const Texture2D* texture, BlendFunc blend);
    void applyClip();
    void measureTarget();
    [[nodiscard]] bool outsideTarget(const SDL_Vertex* v, size_t count) const;
    void countCovered(const SDL_Vertex* v, size_t count);
    void sendCopy(const Texture2D* texture, const detail::UprightCopy& copy, BlendFunc blend);
    [[nodiscard]] bool uprightCopyOf(const SDL_Vertex (&quad)[4], const Texture2D* texture,
                                     detail::UprightCopy& copy) const;
    // The software renderer's forms: see detail/SoftwareShapes.h.
    void drawSoftwareTriangles(const Vertex* vertices, size_t vertexCount, const int* indices,
                               size_t indexCount, const AffineTransform& m,
                               const Texture2D* texture, BlendFunc blend);
    void addSafeTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                         const Texture2D* texture, BlendFunc blend);

    SDL_Renderer* renderer_;
    SDL_Texture* target_;
    // SDL's software renderer: upright quads go as copies and triangles are cut small.
    bool software_;
    SDL_Texture* previousTarget_ = nullptr;
    AffineTransform worldToPixels_;
    float pixelsPerPoint_ = 1;
    int targetWidth_ = 0, targetHeight_ = 0;
    std::vector<SDL_Rect> clips_;
    bool clippedAway_ = false;
    bool active_ = false;
    detail::GeometryBatch batch_;
    unsigned copies_ = 0;
    double covered_ = 0;
    std::vector<SDL_Vertex> scratch_, split_;
    std::function<void()> beforeBlend_;
};

}  // namespace engine
