// A text widget over a TrueType label: font, size, colour, outline and alignment. By default
// it is as large as its text; given a size (setTextAreaSize, or ignoreContentAdaptWithSize(false)
// with a content size) the text wraps to that width and aligns inside that box.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Text : public Widget {
public:
    static Text* create() { return createAutoreleased<Text>(); }
    static Text* create(const std::string& text, const std::string& fontFile, float fontSize);
    bool init() override;

    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return label_->getString(); }
    // Characters, not bytes.
    [[nodiscard]] size_t getStringLength() const;
    void setFontName(const std::string& fontFile);
    [[nodiscard]] const std::string& getFontName() const { return label_->getFontFile(); }
    void setFontSize(float size);
    [[nodiscard]] float getFontSize() const { return label_->getFontSize(); }
    void setTextColor(Color4B color) { label_->setTextColor(color); }
    [[nodiscard]] Color4B getTextColor() const { return label_->getTextColor(); }
    void setTextHorizontalAlignment(TextHAlignment align);
    [[nodiscard]] TextHAlignment getTextHorizontalAlignment() const;
    void setTextVerticalAlignment(TextVAlignment align);
    [[nodiscard]] TextVAlignment getTextVerticalAlignment() const;
    // Fixes the box (and stops following the text's size).
    void setTextAreaSize(Size size);
    [[nodiscard]] Size getTextAreaSize() const { return label_->getDimensions(); }
    void enableOutline(Color4B color, float size);
    void disableEffect() { label_->disableEffect(); }
    [[nodiscard]] Label* getVirtualRenderer() const { return label_.get(); }

    [[nodiscard]] Size getVirtualRendererSize() const override;
    void draw(RenderContext& ctx, const DrawState& state) override;
    [[nodiscard]] const char* typeName() const override { return "Text"; }
    [[nodiscard]] std::string automationText() const override { return getString(); }

protected:
    void onSizeChanged() override;

private:
    void textChanged();

    RefPtr<Label> label_;
};

}  // namespace engine::ui
