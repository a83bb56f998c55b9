// Character-map text: the text and cell size, and the atlas label that draws them.
#include "engine/ui/TextAtlas.h"

namespace engine::ui {

// Draws text from a grid of equal cells and works out its own size from the text length and cell
// size, without asking the label. setProperty() rebuilds the label, while setString() only changes
// its text; both keep a copy here, so text and size survive a failed label creation.
TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startChar) {
    TextAtlas* atlas = create();
    if (atlas) atlas->setProperty(text, charMapFile, itemWidth, itemHeight, startChar);
    return atlas;
}

bool TextAtlas::init() {
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    return true;
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, const std::string& startChar) {
    text_ = text;
    mapFile_ = charMapFile;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    // Only the first byte counts: "0" gives 48, an empty string 0. The unsigned cast keeps bytes
    // above 127 from turning negative.
    startChar_ = startChar.empty() ? 0 : static_cast<unsigned char>(startChar[0]);
    label_ = LabelAtlas::create(text, charMapFile, itemWidth, itemHeight, startChar_);
    if (label_) label_->setAnchorPoint({0.5f, 0.5f});
    virtualRendererSizeChanged();
}

void TextAtlas::setString(const std::string& text) {
    text_ = text;
    if (label_) label_->setString(text);
    virtualRendererSizeChanged();
}

Size TextAtlas::getVirtualRendererSize() const {
    // One cell per byte in a single row: "120" with 16 by 20 cells measures 48 by 20.
    return {static_cast<float>(itemWidth_) * static_cast<float>(text_.size()),
            static_cast<float>(itemHeight_)};
}

void TextAtlas::draw(RenderContext& ctx, const DrawState& state) {
    if (!label_) return;
    const Size size = getContentSize();
    // The label's anchor is its middle, so half the widget's size centres it.
    label_->setPosition(size.width / 2, size.height / 2);
    label_->visit(ctx, state.transform, state.opacity, state.color);
}

}  // namespace engine::ui
