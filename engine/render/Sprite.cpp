// Sprites: the texture rectangle laid into the content box, with flips and trimming.
#include "engine/render/Sprite.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Shows a rectangle of a texture, or a sprite frame, as one textured quad. The factories end in
// make(), which deletes a sprite whose init fails and autoreleases one that succeeds. Setters
// store the rectangle, offset, flips and size and mark the quad dirty; getQuad() then rebuilds
// corners and texture coordinates on demand, and draw() tints a copy and passes it to the context.
template <class Init>
Sprite* make(Init&& init) {
    auto* sprite = new Sprite();
    if (!std::forward<Init>(init)(*sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Rect wholeTexture(const Texture2D* texture) {
    const Size size = texture->getContentSize();
    return {0, 0, size.width, size.height};
}

}  // namespace

// ---------------------------------------------------------------- creation

Sprite* Sprite::create() {
    return make([](Sprite& s) { return s.init(); });
}

Sprite* Sprite::create(const std::string& file) {
    Texture2D* texture = TextureCache::instance().addImage(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::instance().addImage(file);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    // Checked before wholeTexture(), which dereferences the texture.
    if (!texture) return nullptr;
    return createWithTexture(texture, wholeTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return make([&](Sprite& s) { return s.initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) {
        log("Sprite: no sprite frame named '%s'", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

bool Sprite::init() {
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) return false;
    texture_ = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    setSpriteFrame(frame);
    return true;
}

// ---------------------------------------------------------------- what is shown

void Sprite::setTexture(Texture2D* texture) {
    const bool hadTexture = texture_.get() != nullptr;
    texture_ = texture;
    // Replacing one texture by another keeps the rectangle, so sheets with the same layout can be
    // exchanged. The whole texture is taken only when there was none before or the rectangle is
    // empty.
    if (texture && (!hadTexture || rect_.size == Size())) {
        setTextureRect(wholeTexture(texture));
    }
    // Needed even when the rectangle stays: texture coordinates are fractions of the texture's
    // size, which may differ.
    quadDirty_ = true;
}

bool Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::instance().addImage(file);
    // A failed load leaves the sprite showing what it did. A successful one resets the rectangle
    // to the whole texture, unlike the overload taking a pointer.
    if (!texture) return false;
    texture_ = texture;
    setTextureRect(wholeTexture(texture));
    return true;
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

// Takes `rect` with the picture's upright width and height even when it is stored rotated. The
// offset goes back to zero and the content size to the untrimmed size, so a stretch set earlier
// with setContentSize() is lost.
void Sprite::setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    frameOffset_ = {};
    untrimmedSize_ = untrimmedSize;
    Node::setContentSize(untrimmedSize);
    quadDirty_ = true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // Must follow setTextureRect(), which clears the offset. The quad is already marked dirty by
    // that call.
    frameOffset_ = frame->getOffset();
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    if (!frame) {
        log("Sprite: no sprite frame named '%s'", frameName.c_str());
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

// Builds a frame from the sprite's current fields rather than returning the one last set, so test
// with isFrameDisplayed() instead of comparing pointers.
SpriteFrame* Sprite::getSpriteFrame() const {
    if (!texture_) return nullptr;
    return SpriteFrame::createWithTexture(texture_.get(), rect_, rectRotated_, frameOffset_,
                                          untrimmedSize_);
}

// Compares by value; the untrimmed size is left out of the comparison.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_ &&
           frame->isRotated() == rectRotated_ && frame->getOffset() == frameOffset_;
}

// ---------------------------------------------------------------- look

void Sprite::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    quadDirty_ = true;
}

void Sprite::setFlippedY(bool flipped) {
    flippedY_ = flipped;
    quadDirty_ = true;
}

void Sprite::setContentSize(Size size) {
    Node::setContentSize(size);
    quadDirty_ = true;
}

// ---------------------------------------------------------------- geometry

const Vertex (&Sprite::getQuad() const)[4] {
    // The reference is to the sprite's own cache, whose contents change at the next rebuild after
    // a setter.
    if (quadDirty_) rebuildQuad();
    return quad_;
}

void Sprite::rebuildQuad() const {
    placeCorners();
    mapTexture();
    quadDirty_ = false;
}

// The trimmed rectangle sits inside the untrimmed box where the frame's offset puts it (mirrored
// with the flips); the box is then stretched onto the content size.
void Sprite::placeCorners() const {
    const Size box = untrimmedSize_;
    const Size content = getContentSize();
    // An empty box has nothing to stretch; scale 1 avoids dividing by zero.
    const float sx = box.width > 0 ? content.width / box.width : 1;
    const float sy = box.height > 0 ? content.height / box.height : 1;
    const float ox = flippedX_ ? -frameOffset_.x : frameOffset_.x;
    const float oy = flippedY_ ? -frameOffset_.y : frameOffset_.y;
    // The rectangle is centred in the box, then moved by the offset. A 60x40 rectangle at offset
    // (5, -10) in a 100x100 box with content size 200x100 has scales 2 and 1: x runs from (5 + 20)
    // * 2 = 50 to 170, y from -10 + 30 = 20 to 60. Flipped in x it runs from (-5 + 20) * 2 = 30 to
    // 150, the mirror image within 200.
    const float x0 = (ox + (box.width - rect_.size.width) / 2) * sx;
    const float y0 = (oy + (box.height - rect_.size.height) / 2) * sy;
    const float x1 = x0 + rect_.size.width * sx, y1 = y0 + rect_.size.height * sy;
    quad_[0].position = {x0, y0};
    quad_[1].position = {x1, y0};
    quad_[2].position = {x1, y1};
    quad_[3].position = {x0, y1};
}

void Sprite::mapTexture() const {
    if (!texture_) return;
    const float w = static_cast<float>(texture_->getPixelsWide());
    const float h = static_cast<float>(texture_->getPixelsHigh());
    // rect_ keeps the upright size, so a rotated 60x40 picture takes up 40x60 on the sheet.
    const Size shown = rectRotated_ ? Size(rect_.size.height, rect_.size.width) : rect_.size;
    // A 32x16 rectangle at (64, 0) in a 128x64 texture gives u from 0.5 to 0.75 and v from 0 to
    // 0.25.
    float left = rect_.origin.x / w, right = (rect_.origin.x + shown.width) / w;
    float top = rect_.origin.y / h, bottom = (rect_.origin.y + shown.height) / h;
    if (!rectRotated_) {
        if (flippedX_) std::swap(left, right);
        if (flippedY_) std::swap(top, bottom);
        // In corner order from the bottom left; v grows downwards, so the lower corners take
        // `bottom`.
        const float uv[4][2] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
        for (int i = 0; i < 4; ++i) quad_[i].u = uv[i][0], quad_[i].v = uv[i][1];
        return;
    }
    // Stored a quarter turn clockwise: the picture's x runs down the sheet, its y to the right.
    if (flippedX_) std::swap(top, bottom);
    if (flippedY_) std::swap(left, right);
    // The picture's bottom-left corner lies at the top left of its place on the sheet and its
    // bottom-right corner at the bottom left, so each flip swaps the other pair of edges than in
    // the upright case.
    const float uv[4][2] = {{left, top}, {left, bottom}, {right, bottom}, {right, top}};
    for (int i = 0; i < 4; ++i) quad_[i].u = uv[i][0], quad_[i].v = uv[i][1];
}

// ---------------------------------------------------------------- drawing

void Sprite::draw(RenderContext& ctx, const DrawState& state) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    const Vertex(&base)[4] = getQuad();
    // The tint goes onto a copy, so a change of colour or opacity needs no rebuild of the cached
    // quad.
    Vertex quad[4] = {base[0], base[1], base[2], base[3]};
    const Color4B tint{state.color.r, state.color.g, state.color.b, state.opacity};
    for (Vertex& corner : quad) corner.color = tint;
    ctx.drawQuad(quad, state.transform, texture_.get(), blend_);
}

}  // namespace engine
