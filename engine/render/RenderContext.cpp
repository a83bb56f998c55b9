// The render context: world-to-pixel mapping, clipping, batching, and the stack of targets that
// are being drawn into (the frame, with render textures drawn into in the middle of it).
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

std::vector<RenderContext*>& activeContexts() {
    static std::vector<RenderContext*> stack;
    return stack;
}

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
// Four triangles around the centre (vertex 4).
constexpr int kFanIndices[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Vertex toPixels(const AffineTransform& m, const Vertex& v) {
    const Vec2 p = m.apply(v.position);
    return {{p.x, p.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}};
}

// The software renderer copies two triangles that make an axis-aligned rectangle as a plain
// (scaled) blit: that loses a quarter turn of the picture (a sprite rotated by 90 degrees, a
// rotated sheet frame), and it gets the second triangle's mapping wrong when the picture is
// scaled (it shows sheared along the diagonal). Such quads go as a fan, left as triangles.
bool isAxisAlignedRectangle(const SDL_Vertex* q) {
    constexpr float kEps = 1e-3f;
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint a = q[i].position, b = q[(i + 1) % 4].position;
        if (std::fabs(a.x - b.x) > kEps && std::fabs(a.y - b.y) > kEps) return false;
    }
    return true;
}

SDL_Vertex centreOf(const SDL_Vertex* q) {
    SDL_Vertex c{};
    int r = 0, g = 0, b = 0, a = 0;
    for (int i = 0; i < 4; ++i) {
        c.position.x += q[i].position.x / 4, c.position.y += q[i].position.y / 4;
        c.tex_coord.x += q[i].tex_coord.x / 4, c.tex_coord.y += q[i].tex_coord.y / 4;
        r += q[i].color.r, g += q[i].color.g, b += q[i].color.b, a += q[i].color.a;
    }
    c.color = {static_cast<Uint8>(r / 4), static_cast<Uint8>(g / 4), static_cast<Uint8>(b / 4),
               static_cast<Uint8>(a / 4)};
    return c;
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
    : renderer_(renderer), target_(target) {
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
    const int base = batch_.nextIndexBase();
    SDL_Vertex* out = batch_.addVertices(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) out[i] = toPixels(m, vertices[i]);
    batch_.addIndices(indices, indexCount, base);
}

void RenderContext::drawQuad(const Vertex (&corners)[4], const AffineTransform& nodeToWorld,
                             const Texture2D* texture, BlendFunc blend) {
    if (clippedAway_ || !renderer_) return;
    const AffineTransform m = worldToPixels_.concat(nodeToWorld);
    SDL_Vertex quad[5];
    for (int i = 0; i < 4; ++i) quad[i] = toPixels(m, corners[i]);
    if (outsideTarget(quad, 4) || !startSubmit(texture, blend)) return;
    const bool fan = texture && isAxisAlignedRectangle(quad);
    if (fan) quad[4] = centreOf(quad);
    const int base = batch_.nextIndexBase();
    std::copy(quad, quad + (fan ? 5 : 4), batch_.addVertices(fan ? 5 : 4));
    if (fan) {
        batch_.addIndices(kFanIndices, 12, base);
    } else {
        batch_.addIndices(kQuadIndices, 6, base);
    }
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
    copyTexture(texture, pixels, flip, color, blend);
}

void RenderContext::copyTexture(const Texture2D* texture, const SDL_Rect& pixels,
                                SDL_RendererFlip flip, Color4B color, BlendFunc blend) {
    if (!startSubmit(texture, blend)) return;
    flush();  // what is pending goes first, so the order of draws holds
    SDL_Texture* sdlTexture = texture->getSdlTexture();
    SDL_SetTextureBlendMode(sdlTexture, toSdlBlendMode(blend));
    SDL_SetTextureColorMod(sdlTexture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(sdlTexture, color.a);
    if (flip == SDL_FLIP_NONE) {
        SDL_RenderCopy(renderer_, sdlTexture, nullptr, &pixels);
    } else {
        SDL_RenderCopyEx(renderer_, sdlTexture, nullptr, &pixels, 0, nullptr, flip);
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
