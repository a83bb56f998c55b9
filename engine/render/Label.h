// A line or block of text in a TrueType font: colour, outline, horizontal and vertical
// alignment in its box, wrapping to a width. The layout (and so the content size) follows every
// change at once; the pixels are rasterised only when drawn after the text or style changed.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/render/RenderContext.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/TextRaster.h"

namespace engine {

class Label : public Node {
public:
    // `fontFile` is found through the file search, as given or under "fonts/"; when missing,
    // the label logs it once and uses the default font. A zero dimension follows the text.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, Size dimensions = {},
                                TextHAlignment hAlign = TextHAlignment::LEFT,
                                TextVAlignment vAlign = TextVAlignment::TOP);
    // The default font; `fontName` is used only when it names a font file.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName,
                                       float fontSize, Size dimensions = {},
                                       TextHAlignment hAlign = TextHAlignment::LEFT,
                                       TextVAlignment vAlign = TextVAlignment::TOP);
    static Label* create() { return createAutoreleased<Label>(); }

    Label();
    bool init() override { return true; }

    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return text_; }
    void setFontFile(const std::string& fontFile);
    [[nodiscard]] const std::string& getFontFile() const { return style_.fontFile; }
    void setFontSize(float size);
    [[nodiscard]] float getFontSize() const { return style_.fontSize; }
    // The colour of the letters; the node colour tints on top of it.
    void setTextColor(Color4B color);
    [[nodiscard]] Color4B getTextColor() const { return style_.color; }
    void enableOutline(Color4B color, float size);
    void disableEffect();
    [[nodiscard]] float getOutlineSize() const { return style_.outlineSize; }

    void setAlignment(TextHAlignment hAlign);
    void setAlignment(TextHAlignment hAlign, TextVAlignment vAlign);
    void setHorizontalAlignment(TextHAlignment hAlign) { setAlignment(hAlign, style_.vAlign); }
    void setVerticalAlignment(TextVAlignment vAlign) { setAlignment(style_.hAlign, vAlign); }
    [[nodiscard]] TextHAlignment getHorizontalAlignment() const { return style_.hAlign; }
    [[nodiscard]] TextVAlignment getVerticalAlignment() const { return style_.vAlign; }
    // The box; a width wraps the text, a height fixes the box's height.
    void setDimensions(float width, float height);
    [[nodiscard]] Size getDimensions() const { return style_.dimensions; }
    void setWidth(float width) { setDimensions(width, style_.dimensions.height); }
    void setMaxLineWidth(float width) { setWidth(width); }
    [[nodiscard]] int getStringNumLines() const { return static_cast<int>(layout_.lines.size()); }

    // The rasterised text (rasterising it now if needed); null for empty text.
    [[nodiscard]] Texture2D* getTexture();
    // How often the pixels were made (tests check that unchanged text is not redone).
    [[nodiscard]] unsigned getRasterCount() const { return rasterCount_; }

    void draw(RenderContext& ctx, const DrawState& state) override;
    [[nodiscard]] const char* typeName() const override { return "Label"; }
    [[nodiscard]] std::string automationText() const override { return text_; }

private:
    void relayout();
    [[nodiscard]] static float layoutScale();

    std::string text_;
    detail::TextStyle style_;
    detail::TextLayout layout_;
    RefPtr<Texture2D> texture_;
    bool rasterDirty_ = true;
    unsigned rasterCount_ = 0;
};

}  // namespace engine
