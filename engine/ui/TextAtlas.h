// Text drawn from a character-map picture (score digits, clocks): each character one cell of
// the map. As large as its text unless given a size. Without a loadable map it still keeps its
// text and its size, and draws nothing.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/LabelAtlas.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class TextAtlas : public Widget {
public:
    static TextAtlas* create() { return createAutoreleased<TextAtlas>(); }
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startChar);
    bool init() override;

    // `startChar` is the character of the map's first cell ("0", "/"...).
    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                     int itemHeight, const std::string& startChar);
    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return text_; }
    [[nodiscard]] size_t getStringLength() const { return text_.size(); }
    [[nodiscard]] const std::string& getCharMapFile() const { return mapFile_; }

    [[nodiscard]] Size getVirtualRendererSize() const override;
    void draw(RenderContext& ctx, const DrawState& state) override;
    [[nodiscard]] const char* typeName() const override { return "TextAtlas"; }
    [[nodiscard]] std::string automationText() const override { return text_; }

private:
    std::string text_, mapFile_;
    int itemWidth_ = 0, itemHeight_ = 0, startChar_ = 0;
    RefPtr<LabelAtlas> label_;
};

}  // namespace engine::ui
