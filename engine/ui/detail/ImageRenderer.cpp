// Widget pictures: loading, stretched drawing through a sprite, and nine-slice meshes.
#include "engine/ui/detail/ImageRenderer.h"

#include <algorithm>
#include <array>

namespace engine::ui::detail {

ImageRenderer::ImageRenderer() : sprite_(Sprite::create()) {}

bool ImageRenderer::load(const std::string& name, TextureResType type) {
    name_ = name;
    type_ = type;
    sprite_ = Sprite::create();
    sprite_->setFlippedX(flipX_);
    sprite_->setFlippedY(flipY_);
    loaded_ = !name.empty() && (type == TextureResType::PLIST ? sprite_->setSpriteFrame(name)
                                                              : sprite_->setTexture(name));
    pictureSize_ = loaded_ ? sprite_->getSpriteFrame()->getOriginalSize() : Size();
    return loaded_;
}

void ImageRenderer::clear() {
    name_.clear();
    loaded_ = false;
    pictureSize_ = {};
    sprite_ = Sprite::create();
}

void ImageRenderer::setFlipped(bool x, bool y) {
    flipX_ = x;
    flipY_ = y;
    sprite_->setFlippedX(x);
    sprite_->setFlippedY(y);
}

void ImageRenderer::draw(RenderContext& ctx, const DrawState& widget, const Rect& area) const {
    if (!loaded_ || area.size.width <= 0 || area.size.height <= 0) return;
    if (insets_ && canSlice()) {
        drawSlices(ctx, widget, area);
        return;
    }
    sprite_->setContentSize(area.size);
    sprite_->setPosition(area.getMidX(), area.getMidY());
    sprite_->visit(ctx, widget.transform, widget.opacity, widget.color);
}

// Slicing reads the texture rectangle directly, so it is kept to plain (unturned, untrimmed,
// unflipped) pictures; the others are stretched whole.
bool ImageRenderer::canSlice() const {
    const Sprite& s = *sprite_;
    return !s.isTextureRectRotated() && !s.isFlippedX() && !s.isFlippedY() &&
           s.getTextureRect().size == pictureSize_;
}

namespace {
// Cut positions along one axis: the borders keep their size unless the area is too small for
// both, then they shrink in proportion.
std::array<float, 4> cuts(float start, float length, float low, float high) {
    const float both = low + high;
    const float k = both > length && both > 0 ? length / both : 1.0f;
    return {start, start + low * k, start + length - high * k, start + length};
}
}  // namespace

void ImageRenderer::drawSlices(RenderContext& ctx, const DrawState& widget,
                               const Rect& area) const {
    const Texture2D* texture = sprite_->getTexture();
    const Rect& rect = sprite_->getTextureRect();
    const Insets& in = *insets_;
    const auto xs = cuts(area.origin.x, area.size.width, in.left, in.right);
    const auto ys = cuts(area.origin.y, area.size.height, in.bottom, in.top);
    const auto us = cuts(rect.origin.x, rect.size.width, in.left, in.right);
    // Texture rows run downwards: the bottom of the picture is the end of its rectangle.
    const auto vs = cuts(rect.origin.y, rect.size.height, in.top, in.bottom);
    const float tw = static_cast<float>(texture->getPixelsWide());
    const float th = static_cast<float>(texture->getPixelsHigh());
    const Color4B tint{widget.color.r, widget.color.g, widget.color.b, widget.opacity};
    Vertex vertices[16];
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            vertices[row * 4 + col] = {{xs[col], ys[row]}, tint, us[col] / tw, vs[3 - row] / th};
        }
    }
    int indices[54];
    int n = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int a = row * 4 + col, b = a + 1, c = a + 5, d = a + 4;
            for (int i : {a, b, c, a, c, d}) indices[n++] = i;
        }
    }
    ctx.drawTriangles(vertices, 16, indices, 54, widget.transform, texture,
                      sprite_->getBlendFunc());
}

}  // namespace engine::ui::detail
