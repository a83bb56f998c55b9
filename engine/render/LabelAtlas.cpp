// Character-map labels: one quad per character, all from one texture so they batch.
#include "engine/render/LabelAtlas.h"

#include "engine/render/TextureCache.h"

namespace engine {

// Turns a string into a row of textured quads, one per byte, each cut from a grid picture. init
// stores the texture and cell size that cellOf divides by, so it has to succeed before any text is
// drawn. setString keeps only the text and the content size; draw looks up every cell afresh, so
// there is no vertex data to keep in step.
LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile,
                               int itemWidth, int itemHeight, int startChar) {
    Texture2D* charMap = TextureCache::instance().addImage(charMapFile);
    return charMap ? create(text, charMap, itemWidth, itemHeight, startChar) : nullptr;
}

LabelAtlas* LabelAtlas::create(const std::string& text, Texture2D* charMap, int itemWidth,
                               int itemHeight, int startChar) {
    return createAutoreleased<LabelAtlas>(text, charMap, itemWidth, itemHeight, startChar);
}

bool LabelAtlas::init(const std::string& text, Texture2D* charMap, int itemWidth, int itemHeight,
                      int startChar) {
    if (!charMap || itemWidth <= 0 || itemHeight <= 0) return false;
    charMap_ = charMap;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    // For an empty label, text_ would already equal `text`, and the early return in setString
    // would skip the content size.
    text_ = text + "x";  // so that setString below always lays out
    setString(text);
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    // The length is in bytes, so a UTF-8 character of two bytes takes two cells.
    setContentSize({static_cast<float>(itemWidth_ * static_cast<int>(text_.size())),
                    static_cast<float>(itemHeight_)});
}

bool LabelAtlas::cellOf(unsigned char c, float& u0, float& v0, float& u1, float& v1) const {
    const int columns = charMap_->getPixelsWide() / itemWidth_;
    const int rows = charMap_->getPixelsHigh() / itemHeight_;
    const int index = static_cast<int>(c) - startChar_;
    // With a 160x32 map, 16x32 cells and startChar 48, the character '7' (55) gets index 7 of 10,
    // so u runs from 0.7 to 0.8 and v from 0 to 1.
    if (columns <= 0 || index < 0 || index >= columns * rows) return false;
    const float w = static_cast<float>(charMap_->getPixelsWide());
    const float h = static_cast<float>(charMap_->getPixelsHigh());
    u0 = static_cast<float>((index % columns) * itemWidth_) / w;
    v0 = static_cast<float>((index / columns) * itemHeight_) / h;
    u1 = u0 + static_cast<float>(itemWidth_) / w;
    v1 = v0 + static_cast<float>(itemHeight_) / h;
    return true;
}

void LabelAtlas::draw(RenderContext& ctx, const DrawState& state) {
    const Color4B c{state.color.r, state.color.g, state.color.b, state.opacity};
    const float w = static_cast<float>(itemWidth_), h = static_cast<float>(itemHeight_);
    for (size_t i = 0; i < text_.size(); ++i) {
        float u0, v0, u1, v1;
        if (!cellOf(static_cast<unsigned char>(text_[i]), u0, v0, u1, v1)) continue;
        const float x = w * static_cast<float>(i);
        // Node space runs y up while v runs down the picture, so the bottom corners take v1.
        const Vertex quad[4] = {{{x, 0}, c, u0, v1},
                                {{x + w, 0}, c, u1, v1},
                                {{x + w, h}, c, u1, v0},
                                {{x, h}, c, u0, v0}};
        ctx.drawQuad(quad, state.transform, charMap_.get(), BlendFunc::ALPHA_PREMULTIPLIED);
    }
}

}  // namespace engine
