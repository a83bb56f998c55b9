// The render context: world-to-pixel mapping, clipping, batching, and the stack of targets that
// are being drawn into (the frame, with render textures drawn into in the middle of it).
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Texture2D.h"
#include "engine/render/detail/SoftwareShapes.h"

namespace engine {
namespace {

std::vector<RenderContext*>& activeContexts() {
    static std::vector<RenderContext*> stack;
    return stack;
}

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
// Upright quads of a mesh smaller than this many pixels stay in the mesh's batch: for them one
// call more costs more than the triangles' pixels.
constexpr int kCopyArea = 64 * 64;

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Vertex toPixels(const AffineTransform& m, const Vertex& v) {
    const Vec2 p = m.apply(v.position);
    return {{p.x, p.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}};
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Indices i..i+5 as a quad's two triangles (a, b, c) and (a, c, d); the corners in order.
bool quadAt(const int* indices, size_t count, size_t i, int (&corners)[4]) {
    if (i + 6 > count) return false;
    const int* t = indices + i;
    if (t[3] != t[0] || t[4] != t[2]) return false;
    corners[0] = t[0], corners[1] = t[1], corners[2] = t[2], corners[3] = t[5];
    return true;
}

// Where an upright node-space rectangle (0, 0)..size lands in whole target pixels, and how the
// picture is mirrored there; false when the mapping turns or shears it.
bool uprightPixels(const AffineTransform& m, Size size, SDL_Rect& pixels, SDL_RendererFlip& flip) {
    constexpr float kEps = 1e-4f;
    if (std::fabs(m.b) > kEps || std::fabs(m.c) > kEps) return false;
    const Vec2 bottomLeft = m.apply({0, 0}), topRight = m.apply({size.width, size.height});
    // The corner is rounded and the size kept, so a picture of whole pixels stays one texel per
    // pixel wherever it sits.
    pixels = {static_cast<int>(std::lround(std::min(bottomLeft.x, topRight.x))),
              static_cast<int>(std::lround(std::min(bottomLeft.y, topRight.y))),
              static_cast<int>(std::lround(std::fabs(topRight.x - bottomLeft.x))),
              static_cast<int>(std::lround(std::fabs(topRight.y - bottomLeft.y)))};
    // Target pixels run y down, so an unmirrored picture has its top row at the smaller y.
    const int horizontal = m.a < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    const int vertical = m.d > 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    flip = static_cast<SDL_RendererFlip>(horizontal | vertical);
    return true;
}

}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer, SDL_Texture* target,
                             const AffineTransform& worldToPixels)
    : renderer_(renderer), target_(target), software_(isSoftware(renderer)) {
    setWorldToPixels(worldToPixels);
    measureTarget();
}

void RenderContext::measureTarget() {
    if (target_) {
        SDL_QueryTexture(target_, nullptr, nullptr, &targetWidth_, &targetHeight_);
    } else if (renderer_) {
        SDL_GetRendererOutputSize(renderer_, &targetWidth_, &targetHeight_);
    }
}

RenderContext::~RenderContext() {
    if (active_) end();
}

AffineTransform RenderContext::pointsToPixels(Size points, Size pixels, Vec2 offset) {
    const float sx = points.width > 0 ? pixels.width / points.width : 1;
    const float sy = points.height > 0 ? pixels.height / points.height : 1;
    return {sx, 0, 0, -sy, offset.x, offset.y + pixels.height};
}

RenderContext* RenderContext::current() {
    auto& stack = activeContexts();
    return stack.empty() ? nullptr : stack.back();
}

void RenderContext::setWorldToPixels(const AffineTransform& worldToPixels) {
    flush();
    worldToPixels_ = worldToPixels;
    const float sx = std::hypot(worldToPixels.a, worldToPixels.b);
    const float sy = std::hypot(worldToPixels.c, worldToPixels.d);
    pixelsPerPoint_ = std::max(sx, sy);
}

// ---------------------------------------------------------------- targets

void RenderContext::begin() {
    if (active_ || !renderer_) return;
    if (RenderContext* outer = current()) outer->flush();
    previousTarget_ = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target_);
    // The frame may have been resized since the last pass.
    if (!target_) measureTarget();
    activeContexts().push_back(this);
    active_ = true;
    applyClip();
}

void RenderContext::end() {
    if (!active_) return;
    flush();
    auto& stack = activeContexts();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    active_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, previousTarget_);
    if (RenderContext* outer = current()) outer->applyClip();
}

// ---------------------------------------------------------------- drawing

void RenderContext::armBeforeBlend(std::function<void()> hook) {
    beforeBlend_ = std::move(hook);
}

void RenderContext::prepareBatch(SDL_Texture* texture, SDL_BlendMode mode) {
    if (batch_.accepts(texture, mode)) {
        if (batch_.empty()) batch_.reset(texture, mode);
        return;
    }
    flush();
    batch_.reset(texture, mode);
}

bool RenderContext::outsideTarget(const SDL_Vertex* v, size_t count) const {
    bool left = true, right = true, above = true, below = true;
    for (size_t i = 0; i < count; ++i) {
        left = left && v[i].position.x < 0;
        right = right && v[i].position.x > static_cast<float>(targetWidth_);
        above = above && v[i].position.y < 0;
        below = below && v[i].position.y > static_cast<float>(targetHeight_);
    }
    return left || right || above || below;
}

// The box of the points inside the target: exact for upright quads, an upper bound otherwise.
void RenderContext::countCovered(const SDL_Vertex* v, size_t count) {
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (size_t i = 1; i < count; ++i) {
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    const float w = std::min(x1, static_cast<float>(targetWidth_)) - std::max(x0, 0.f);
    const float h = std::min(y1, static_cast<float>(targetHeight_)) - std::max(y0, 0.f);
    if (w > 0 && h > 0) covered_ += static_cast<double>(w) * h;
}

bool RenderContext::startSubmit(const Texture2D* texture, BlendFunc blend) {
    if (clippedAway_ || !renderer_) return false;
    SDL_Texture* sdlTexture = texture ? texture->getSdlTexture() : nullptr;
    if (texture && !sdlTexture) return false;
    const SDL_BlendMode mode = toSdlBlendMode(blend);
    if (mode == SDL_BLENDMODE_BLEND && beforeBlend_) {
        flush();
        std::exchange(beforeBlend_, nullptr)();
    }
    prepareBatch(sdlTexture, mode);
    return true;
}

void RenderContext::drawTriangles(const Vertex* vertices, size_t vertexCount, const int* indices,
                                  size_t indexCount, const AffineTransform& nodeToWorld,
                                  const Texture2D* texture, BlendFunc blend) {
    if (vertexCount == 0 || indexCount == 0 || !startSubmit(texture, blend)) return;
    const AffineTransform m = worldToPixels_.concat(nodeToWorld);
    if (software_) {
        drawSoftwareTriangles(vertices, vertexCount, indices, indexCount, m, texture, blend);
        return;
    }
    const int base = batch_.nextIndexBase();
    SDL_Vertex* out = batch_.addVertices(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) out[i] = toPixels(m, vertices[i]);
    countCovered(out, vertexCount);
    batch_.addIndices(indices, indexCount, base);
}

// Large upright quads of the mesh (a stretched panel's middle) go as copies, the rest as
// triangles cut to a safe size.
void RenderContext::drawSoftwareTriangles(const Vertex* vertices, size_t vertexCount,
                                          const int* indices, size_t indexCount,
                                          const AffineTransform& m, const Texture2D* texture,
                                          BlendFunc blend) {
    std::vector<SDL_Vertex>& pixels = scratch_;
    pixels.resize(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) pixels[i] = toPixels(m, vertices[i]);
    countCovered(pixels.data(), vertexCount);
    auto valid = [vertexCount](int index) {
        return index >= 0 && static_cast<size_t>(index) < vertexCount;
    };
    for (size_t i = 0; i + 3 <= indexCount;) {
        int c[4];
        if (quadAt(indices, indexCount, i, c) && valid(c[0]) && valid(c[1]) && valid(c[2]) &&
            valid(c[3])) {
            const SDL_Vertex quad[4] = {pixels[c[0]], pixels[c[1]], pixels[c[2]], pixels[c[3]]};
            detail::UprightCopy copy;
            if (uprightCopyOf(quad, texture, copy) &&
                copy.target.w * copy.target.h >= static_cast<float>(kCopyArea)) {
                sendCopy(texture, copy, blend);
                i += 6;
                continue;
            }
        }
        const int* t = indices + i;
        if (valid(t[0]) && valid(t[1]) && valid(t[2])) {
            addSafeTriangle(pixels[t[0]], pixels[t[1]], pixels[t[2]], texture, blend);
        }
        i += 3;
    }
}

bool RenderContext::uprightCopyOf(const SDL_Vertex (&quad)[4], const Texture2D* texture,
                                  detail::UprightCopy& copy) const {
    const int w = texture ? texture->getPixelsWide() : 0;
    const int h = texture ? texture->getPixelsHigh() : 0;
    return detail::asUprightCopy(quad, w, h, copy);
}

void RenderContext::addSafeTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                                    const Texture2D* texture, BlendFunc blend) {
    if (!startSubmit(texture, blend)) return;
    const int size = texture ? std::max(texture->getPixelsWide(), texture->getPixelsHigh()) : 0;
    const SDL_FRect bounds{0, 0, static_cast<float>(targetWidth_),
                           static_cast<float>(targetHeight_)};
    split_.clear();
    detail::appendSplitTriangle(a, b, c, detail::safeTriangleEdge(size), bounds, split_);
    if (split_.empty()) return;
    const int base = batch_.nextIndexBase();
    std::copy(split_.begin(), split_.end(), batch_.addVertices(split_.size()));
    for (size_t i = 0; i < split_.size(); ++i) {
        const int index = static_cast<int>(i);
        batch_.addIndices(&index, 1, base);
    }
}

void RenderContext::drawQuad(const Vertex (&corners)[4], const AffineTransform& nodeToWorld,
                             const Texture2D* texture, BlendFunc blend) {
    if (clippedAway_ || !renderer_) return;
    const AffineTransform m = worldToPixels_.concat(nodeToWorld);
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = toPixels(m, corners[i]);
    if (outsideTarget(quad, 4) || !startSubmit(texture, blend)) return;
    countCovered(quad, 4);
    if (software_) {
        detail::UprightCopy copy;
        if (uprightCopyOf(quad, texture, copy)) {
            sendCopy(texture, copy, blend);
        } else {
            addSafeTriangle(quad[0], quad[1], quad[2], texture, blend);
            addSafeTriangle(quad[0], quad[2], quad[3], texture, blend);
        }
        return;
    }
    const int base = batch_.nextIndexBase();
    std::copy(quad, quad + 4, batch_.addVertices(4));
    batch_.addIndices(kQuadIndices, 6, base);
}

// The software renderer maps a triangle's texture coordinates 0..1 onto one texel less than the
// texture has (its last row and column never show), so pictures drawn as triangles lose their
// bottom row and shift by a texel along the diagonals, even at one texel per pixel. A label's
// bottom row is where underscores and the feet of small letters sit, so whole textures that stay
// upright are copied instead: a copy is texel for pixel at the texture's size and scales without
// dropping rows.
void RenderContext::drawTexture(const Texture2D* texture, Size size, Color4B color,
                                const AffineTransform& nodeToWorld, BlendFunc blend) {
    if (clippedAway_ || !renderer_ || !texture) return;
    SDL_Rect pixels{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    if (!uprightPixels(worldToPixels_.concat(nodeToWorld), size, pixels, flip)) {
        const float w = size.width, h = size.height;
        const Vertex quad[4] = {{{0, 0}, color, 0, 1},
                                {{w, 0}, color, 1, 1},
                                {{w, h}, color, 1, 0},
                                {{0, h}, color, 0, 0}};
        drawQuad(quad, nodeToWorld, texture, blend);
        return;
    }
    const SDL_Rect target{0, 0, targetWidth_, targetHeight_};
    if (pixels.w <= 0 || pixels.h <= 0 || intersect(pixels, target).w <= 0 ||
        intersect(pixels, target).h <= 0) {
        return;
    }
    detail::UprightCopy copy;
    copy.source = {0, 0, texture->getPixelsWide(), texture->getPixelsHigh()};
    copy.target = {static_cast<float>(pixels.x), static_cast<float>(pixels.y),
                   static_cast<float>(pixels.w), static_cast<float>(pixels.h)};
    copy.flip = flip;
    copy.color = {color.r, color.g, color.b, color.a};
    covered_ += static_cast<double>(intersect(pixels, target).w) * intersect(pixels, target).h;
    sendCopy(texture, copy, blend);
}

// A copy of part of the texture, or a filled rectangle without one.
void RenderContext::sendCopy(const Texture2D* texture, const detail::UprightCopy& copy,
                             BlendFunc blend) {
    if (copy.target.w <= 0 || copy.target.h <= 0) return;
    if (!startSubmit(texture, blend)) return;
    flush();  // what is pending goes first, so the order of draws holds
    const SDL_Color& c = copy.color;
    const SDL_BlendMode mode = toSdlBlendMode(blend);
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &copy.target);
        ++copies_;
        return;
    }
    if (copy.source.w <= 0 || copy.source.h <= 0) return;
    SDL_Texture* sdlTexture = texture->getSdlTexture();
    if (!sdlTexture) return;  // a picture that could not be decoded draws nothing
    SDL_SetTextureBlendMode(sdlTexture, mode);
    SDL_SetTextureColorMod(sdlTexture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(sdlTexture, c.a);
    if (copy.flip == SDL_FLIP_NONE && copy.angle == 0) {
        SDL_RenderCopyF(renderer_, sdlTexture, &copy.source, &copy.target);
    } else {
        SDL_RenderCopyExF(renderer_, sdlTexture, &copy.source, &copy.target, copy.angle, nullptr,
                          copy.flip);
    }
    // Triangles tint by their vertices; the texture's own tint goes back for them.
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
    ++copies_;
}

void RenderContext::flush() {
    if (renderer_) batch_.flush(renderer_);
}

// ---------------------------------------------------------------- clipping

void RenderContext::pushClip(const Rect& worldRect) {
    flush();
    const Vec2 corners[4] = {worldToPixels_.apply({worldRect.getMinX(), worldRect.getMinY()}),
                             worldToPixels_.apply({worldRect.getMaxX(), worldRect.getMinY()}),
                             worldToPixels_.apply({worldRect.getMaxX(), worldRect.getMaxY()}),
                             worldToPixels_.apply({worldRect.getMinX(), worldRect.getMaxY()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    const int left = static_cast<int>(std::lround(x0)), top = static_cast<int>(std::lround(y0));
    SDL_Rect pixels{left, top, static_cast<int>(std::lround(x1)) - left,
                    static_cast<int>(std::lround(y1)) - top};
    if (!clips_.empty()) pixels = intersect(pixels, clips_.back());
    clips_.push_back(pixels);
    applyClip();
}

void RenderContext::popClip() {
    if (clips_.empty()) return;
    flush();
    clips_.pop_back();
    applyClip();
}

void RenderContext::applyClip() {
    // SDL treats an empty clip rectangle as no clipping at all, so an empty one is kept here as
    // "draw nothing" instead.
    clippedAway_ = !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0);
    if (!active_ || !renderer_) return;
    SDL_RenderSetClipRect(renderer_, clips_.empty() || clippedAway_ ? nullptr : &clips_.back());
}

}  // namespace engine
