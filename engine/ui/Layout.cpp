// Panels: background colour and picture, and clipping of children while drawing.
#include "engine/ui/Layout.h"

#include "engine/render/RenderContext.h"

namespace engine::ui {

// Draws a panel's background and, if asked, clips everything it shows to its rectangle. visit
// wraps the normal widget traversal in a clip, and draw paints the colour first and the picture
// over it. The nine-slice insets are kept here, while the picture itself records whether slicing
// is on.
bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0, 0});
    return true;
}

void Layout::setBackGroundColor(Color3B color) {
    backColor_ = color;
    // To keep a colour without showing it, set the type to NONE after this call.
    if (colorType_ == BackGroundColorType::NONE) colorType_ = BackGroundColorType::SOLID;
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type) {
    backImage_.load(name, type);
}

Size Layout::getBackGroundImageTextureSize() const {
    return backImage_.getPictureSize();
}

void Layout::setBackGroundImageScale9Enabled(bool enabled) {
    backImage_.setScale9(enabled ? std::optional(capInsets_) : std::nullopt);
}

void Layout::setBackGroundImageCapInsets(detail::Insets insets) {
    capInsets_ = insets;
    // There is no separate flag for slicing: a picture that holds insets is sliced. While it holds
    // none, the new insets wait in capInsets_ until slicing is enabled.
    if (backImage_.getScale9()) backImage_.setScale9(insets);
}

// Children outside the rectangle are cut off; the touch side of clipping is the hit test of
// the widgets inside (Widget::isClippingParentContainsPoint).
void Layout::visit(RenderContext& ctx, const AffineTransform& parentToWorld,
                   uint8_t inheritedOpacity, Color3B inheritedColor) {
    if (!clipping_ || !isVisible()) {
        Widget::visit(ctx, parentToWorld, inheritedOpacity, inheritedColor);
        return;
    }
    const Size size = getContentSize();
    // The clip is pushed in world space, so the panel's own transform is applied first.
    // Widget::visit still gets the parent's transform, as in the unclipped path.
    const AffineTransform toWorld = parentToWorld.concat(getNodeToParentTransform());
    ctx.pushClip(toWorld.applyToRect(Rect(0, 0, size.width, size.height)));
    Widget::visit(ctx, parentToWorld, inheritedOpacity, inheritedColor);
    // Each push needs its pop, or whatever is drawn after this panel would be clipped as well.
    ctx.popClip();
}

void Layout::draw(RenderContext& ctx, const DrawState& state) {
    if (colorType_ == BackGroundColorType::SOLID) drawColor(ctx, state);
    const Size size = getContentSize();
    backImage_.draw(ctx, state, Rect(0, 0, size.width, size.height));
}

void Layout::drawColor(RenderContext& ctx, const DrawState& state) const {
    const Size size = getContentSize();
    // The products are computed as int, so 255 * 255 does not overflow a byte before the division.
    // A channel of 200 under an inherited 128 gives 25600 / 255 = 100.
    const Color4B color{static_cast<uint8_t>(backColor_.r * state.color.r / 255),
                        static_cast<uint8_t>(backColor_.g * state.color.g / 255),
                        static_cast<uint8_t>(backColor_.b * state.color.b / 255),
                        static_cast<uint8_t>(backOpacity_ * state.opacity / 255)};
    const Vertex corners[4] = {{{0, 0}, color},
                               {{size.width, 0}, color},
                               {{size.width, size.height}, color},
                               {{0, size.height}, color}};
    // The colour channels are not multiplied by the alpha above, which is why the
    // non-premultiplied blend is used.
    ctx.drawQuad(corners, state.transform, nullptr, BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

}  // namespace engine::ui
