// Render textures: sessions on their own render context, read-back, counting and saving.
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/render/detail/AlphaConversion.h"
#include "engine/render/detail/ReadBack.h"

namespace engine {

// Draws nodes into an off-screen target texture through a RenderContext of its own and shows the
// result through a child sprite. begin() opens a session, render() visits nodes into it and end()
// settles the pixels and gives the target back. Clearing and read-back go through
// withTargetBound(), which joins an open session or binds the target for one call. premultiplied_
// records the alpha form the pixels are in, and trivialPixels_ lets the switch to premultiplied
// skip its read-back.
RenderTexture* RenderTexture::create(int width, int height, float pixelsPerPoint) {
    return createAutoreleased<RenderTexture>(width, height, pixelsPerPoint);
}

RenderTexture::~RenderTexture() {
    // Without this SDL would go on drawing into a texture whose owner is gone.
    if (isDrawing()) ctx_->end();
}

bool RenderTexture::init(int width, int height, float pixelsPerPoint) {
    if (width <= 0 || height <= 0 || pixelsPerPoint <= 0) return false;
    points_ = {static_cast<float>(width), static_cast<float>(height)};
    // The pixel size is rounded, so 101 points at 1.5 pixels each become 152 pixels, not 151.5;
    // openContext() maps the points onto this rounded size.
    texture_ =
        Texture2D::createRenderTarget(static_cast<int>(std::lround(width * pixelsPerPoint)),
                                      static_cast<int>(std::lround(height * pixelsPerPoint)));
    if (!texture_) return false;
    sprite_ = Sprite::createWithTexture(texture_.get());
    // Sprites are anchored at their centre by default; anchored at the corner, this one fills the
    // node's box from (0, 0).
    sprite_->setAnchorPoint({0, 0});
    sprite_->setContentSize(points_);
    addChild(sprite_.get(), INT_MIN);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(points_);
    clear(0, 0, 0, 0);  // a new target's pixels are undefined
    return true;
}

// Makes sure ctx_ matches the current renderer and SDL texture, either of which may have been
// replaced since the last session. The callers check isDrawing() first, so an active context is
// not swapped out here.
bool RenderTexture::openContext() {
    SDL_Renderer* renderer = TextureCache::instance().getRenderer();
    SDL_Texture* target = texture_ ? texture_->getSdlTexture() : nullptr;
    if (!renderer || !target) return false;
    if (!ctx_ || ctx_->getRenderer() != renderer || ctx_->getTarget() != target) {
        const Size pixels{static_cast<float>(getPixelsWide()), static_cast<float>(getPixelsHigh())};
        ctx_ = std::make_unique<RenderContext>(renderer, target,
                                               RenderContext::pointsToPixels(points_, pixels));
    }
    return true;
}

// Runs `fn` with the texture as SDL's target. Inside a session the pending triangles are flushed
// first, so that direct SDL calls come after the draws requested before them. When no context can
// be opened `fn` does not run, which is why callers preset their result to a failure.
template <class Fn>
void RenderTexture::withTargetBound(Fn&& fn) {
    if (isDrawing()) {
        ctx_->flush();
        fn();
        return;
    }
    if (!openContext()) return;
    ctx_->begin();
    fn();
    ctx_->end();
}

// ---------------------------------------------------------------- sessions

void RenderTexture::begin() {
    if (isDrawing() || !openContext()) return;
    ctx_->begin();
    // Armed for each session: the switch to premultiplied alpha waits for the first blended draw,
    // and a session without one skips both conversions.
    ctx_->armBeforeBlend([this] { toPremultiplied(); });
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    Color4B c = Color4F(r, g, b, a).toColor4B();
    if (c.a == 0) c = {0, 0, 0, 0};  // so that later blending starts from nothing
    // Mid-session the target may already be premultiplied, and the clear colour must match it: red
    // 200 at alpha 128 is stored as 200 * 128 / 255 = 100.
    if (premultiplied_) {
        c = {static_cast<uint8_t>(c.r * c.a / 255), static_cast<uint8_t>(c.g * c.a / 255),
             static_cast<uint8_t>(c.b * c.a / 255), c.a};
    }
    withTargetBound([&] {
        SDL_Renderer* renderer = ctx_->getRenderer();
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer);
    });
    // A clear to alpha 128 leaves pixels that differ between the two forms, so the next blending
    // session has to convert them.
    trivialPixels_ = c.a == 0 || c.a == 255;
}

void RenderTexture::render(Node* node) {
    if (!node) return;
    const bool ownSession = !isDrawing();
    if (ownSession) begin();
    // begin() gives no result, so a session that could not open shows up here.
    if (!isDrawing()) return;
    node->visit(*ctx_, AffineTransform::identity(), 255, Color3B::WHITE);
    // Set after the visit, because the hook may run during it and must still see whether the
    // pixels were trivial before these draws.
    trivialPixels_ = false;
    if (ownSession) end();
}

void RenderTexture::end() {
    if (!isDrawing()) return;
    // The order matters: the flush puts the last draws into the pixels, toStraight() reads them
    // while the target is still bound, and only then does the context let go of it.
    ctx_->flush();
    if (premultiplied_) toStraight();
    ctx_->armBeforeBlend(nullptr);
    ctx_->end();
}

// ---------------------------------------------------------------- alpha forms

void RenderTexture::toPremultiplied() {
    // Set even when the conversion is skipped: blended draws from here on leave premultiplied
    // pixels, and end() relies on the flag to convert them back.
    premultiplied_ = true;
    if (trivialPixels_) return;
    std::vector<uint32_t> pixels;
    const SDL_Rect all{0, 0, getPixelsWide(), getPixelsHigh()};
    if (!detail::readArgb(ctx_->getRenderer(), all, pixels)) return;
    detail::premultiplyArgb(pixels.data(), pixels.size());
    SDL_UpdateTexture(texture_->getSdlTexture(), nullptr, pixels.data(), all.w * 4);
}

void RenderTexture::toStraight() {
    premultiplied_ = false;
    std::vector<uint32_t> pixels;
    const SDL_Rect all{0, 0, getPixelsWide(), getPixelsHigh()};
    if (!detail::readArgb(ctx_->getRenderer(), all, pixels)) return;
    detail::unpremultiplyArgb(pixels.data(), pixels.size());
    SDL_UpdateTexture(texture_->getSdlTexture(), nullptr, pixels.data(), all.w * 4);
}

// ---------------------------------------------------------------- reading back

std::unique_ptr<Image> RenderTexture::newImage() {
    std::vector<uint32_t> pixels;
    const SDL_Rect all{0, 0, getPixelsWide(), getPixelsHigh()};
    bool read = false;
    withTargetBound([&] { read = detail::readArgb(ctx_->getRenderer(), all, pixels); });
    if (!read) return nullptr;
    // Only the copy is converted; the texture stays premultiplied and the open session can go on
    // blending.
    if (premultiplied_) detail::unpremultiplyArgb(pixels.data(), pixels.size());
    auto image = std::make_unique<Image>(all.w, all.h);
    SDL_ConvertPixels(all.w, all.h, SDL_PIXELFORMAT_ARGB8888, pixels.data(), all.w * 4,
                      SDL_PIXELFORMAT_RGBA32, image->getData(), all.w * 4);
    return image;
}

AlphaCount RenderTexture::countPixelsByAlpha(uint8_t threshold, const Rect& pixelRegion) {
    // Clamping the far edges to x0 and y0 keeps the sizes from going negative: on a 64 pixel wide
    // texture, a region from 100 to 120 gives x0 = x1 = 64 and width 0.
    const int x0 = std::clamp(static_cast<int>(pixelRegion.getMinX()), 0, getPixelsWide());
    const int y0 = std::clamp(static_cast<int>(pixelRegion.getMinY()), 0, getPixelsHigh());
    const int x1 = std::clamp(static_cast<int>(pixelRegion.getMaxX()), x0, getPixelsWide());
    const int y1 = std::clamp(static_cast<int>(pixelRegion.getMaxY()), y0, getPixelsHigh());
    std::vector<uint32_t> pixels;
    bool read = false;
    const SDL_Rect region{x0, y0, x1 - x0, y1 - y0};
    withTargetBound([&] { read = detail::readArgb(ctx_->getRenderer(), region, pixels); });
    if (!read) return {};
    // Alpha is the same in both alpha forms, so no conversion is needed.
    const uint32_t limit = static_cast<uint32_t>(threshold) << 24 | 0xFFFFFF;
    size_t above = 0;
    for (uint32_t p : pixels) above += p > limit;
    return {above, pixels.size() - above};
}

AlphaCount RenderTexture::countPixelsByAlpha(uint8_t threshold) {
    return countPixelsByAlpha(threshold, Rect(0, 0, static_cast<float>(getPixelsWide()),
                                              static_cast<float>(getPixelsHigh())));
}

bool RenderTexture::saveToFile(
    const std::string& path, ImageFormat format,
    const std::function<void(RenderTexture*, const std::string&)>& done) {
    const std::string full =
        !path.empty() && path[0] == '/' ? path : FileUtils::instance().getWritablePath() + path;
    std::unique_ptr<Image> image = newImage();
    if (!image) {
        log("RenderTexture: cannot read the pixels back for '%s'", full.c_str());
        return false;
    }
    if (!image->saveToFile(full, format)) return false;
    if (done) done(this, full);
    return true;
}

// ---------------------------------------------------------------- children

void RenderTexture::removeAllChildrenWithCleanup(bool cleanup) {
    Node::removeAllChildrenWithCleanup(cleanup);
    // The base call removes the sprite too; sprite_ still holds a reference, so it can be put back
    // at the lowest order.
    if (sprite_) addChild(sprite_.get(), INT_MIN);
}

}  // namespace engine
