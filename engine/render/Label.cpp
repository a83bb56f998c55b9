// Labels: eager layout, lazy rasterisation.
#include "engine/render/Label.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Director.h"

namespace engine {

// Lays text out as soon as its shape changes, but makes the pixels only when they are next asked
// for. Setters ignore an unchanged value, then take one of two paths: relayout(), which renews
// layout, content size and the stale mark, or the stale mark alone when no measurement depends on
// the change. getTexture() replaces stale pixels, and draw() always goes through it.
Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            Size dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    Label* label = create();
    label->style_.fontFile = fontFile;
    label->style_.fontSize = fontSize;
    label->style_.dimensions = dimensions;
    label->style_.hAlign = hAlign;
    label->style_.vAlign = vAlign;
    label->text_ = text;
    label->relayout();
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName,
                                   float fontSize, Size dimensions, TextHAlignment hAlign,
                                   TextVAlignment vAlign) {
    // Matches ".ttf" and ".ttc" but is case-sensitive, so "Title.TTF" counts as a plain name and
    // gets the default font.
    const bool isFile = fontName.find(".tt") != std::string::npos;
    return createWithTTF(text, isFile ? fontName : detail::kDefaultFont, fontSize, dimensions,
                         hAlign, vAlign);
}

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
    style_.fontFile = detail::kDefaultFont;
}

// Rasterised for the frame's pixels per point, so that text is as sharp as the screen allows.
float Label::layoutScale() {
    // A view scale of 0.1 is raised to 0.25 and one of 12 cut to 8. The scale is read only during
    // a layout, so a later change of view scale shows after the next relayout().
    return std::clamp(Director::instance().getViewScale(), 0.25f, 8.0f);
}

void Label::relayout() {
    layout_ = detail::layoutText(text_, style_, layoutScale());
    Node::setContentSize(layout_.contentSize);
    rasterDirty_ = true;
}

// ---------------------------------------------------------------- text and style

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFontFile(const std::string& fontFile) {
    if (fontFile == style_.fontFile) return;
    style_.fontFile = fontFile;
    relayout();
}

void Label::setFontSize(float size) {
    if (size == style_.fontSize) return;
    style_.fontSize = size;
    relayout();
}

void Label::setTextColor(Color4B color) {
    if (color == style_.color) return;
    style_.color = color;
    // Colour moves no letters, so the layout stays valid and only the pixels are redone.
    rasterDirty_ = true;
}

void Label::enableOutline(Color4B color, float size) {
    if (color == style_.outlineColor && size == style_.outlineSize) return;
    style_.outlineColor = color;
    // A negative size becomes 0, the same state disableEffect() leaves.
    style_.outlineSize = std::max(0.f, size);
    relayout();
}

void Label::disableEffect() {
    if (style_.outlineSize == 0) return;
    style_.outlineSize = 0;
    relayout();
}

void Label::setAlignment(TextHAlignment hAlign) {
    setAlignment(hAlign, style_.vAlign);
}

void Label::setAlignment(TextHAlignment hAlign, TextVAlignment vAlign) {
    if (hAlign == style_.hAlign && vAlign == style_.vAlign) return;
    style_.hAlign = hAlign;
    style_.vAlign = vAlign;
    rasterDirty_ = true;
}

void Label::setDimensions(float width, float height) {
    if (Size(width, height) == style_.dimensions) return;
    // Negative sizes become 0, which means that side follows the text.
    style_.dimensions = {std::max(0.f, width), std::max(0.f, height)};
    relayout();
}

// ---------------------------------------------------------------- pixels

Texture2D* Label::getTexture() {
    if (!rasterDirty_) return texture_.get();
    // Cleared before rasterising, so text that yields no pixels is not tried again each frame. The
    // old texture is dropped as well, or an emptied label would go on showing its former text.
    rasterDirty_ = false;
    texture_ = nullptr;
    SDL_Surface* pixels = detail::rasteriseText(layout_, style_);
    if (!pixels) return nullptr;
    texture_ = Texture2D::createWithSurface(pixels);
    SDL_FreeSurface(pixels);
    ++rasterCount_;
    return texture_.get();
}

void Label::draw(RenderContext& ctx, const DrawState& state) {
    Texture2D* texture = getTexture();
    if (!texture) return;
    // The letter colour is already in the pixels. Node colour and opacity are applied here, so a
    // fade costs no new raster.
    const Color4B c{state.color.r, state.color.g, state.color.b, state.opacity};
    // The size is in points while the texture was made at the layout scale, so a finer raster
    // looks sharper, not larger.
    ctx.drawTexture(texture, getContentSize(), c, state.transform, BlendFunc::ALPHA_PREMULTIPLIED);
}

}  // namespace engine
