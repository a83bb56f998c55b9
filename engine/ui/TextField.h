// A one-line text entry: its text, or a placeholder in its own colour while empty, an optional
// maximum length (in characters) and password dots. A tap on it attaches it to the keyboard;
// there is no on-screen keyboard, so whoever feeds keys calls insertText and deleteBackward,
// and detachWithIME ends the entry (leaving the scene does too). Touch is on by default.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class TextField : public Widget {
public:
    enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
    using Callback = std::function<void(Ref*, EventType)>;

    static TextField* create() { return createAutoreleased<TextField>(); }
    static TextField* create(const std::string& placeholder, const std::string& fontFile,
                             float fontSize);
    bool init() override;

    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return text_; }
    void setPlaceHolder(const std::string& text);
    [[nodiscard]] const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceHolderColor(Color4B color);
    void setTextColor(Color4B color);
    void setFontName(const std::string& fontFile);
    void setFontSize(float size);
    void setMaxLengthEnabled(bool enabled);
    [[nodiscard]] bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    void setMaxLength(int length);
    [[nodiscard]] int getMaxLength() const { return maxLength_; }
    void setPasswordEnabled(bool enabled);
    [[nodiscard]] bool isPasswordEnabled() const { return password_; }
    void setTextHorizontalAlignment(TextHAlignment align) { label_->setHorizontalAlignment(align); }
    void addEventListener(Callback callback) { callback_ = std::move(callback); }

    // --- keyboard ---
    void attachWithIME();
    void detachWithIME();
    [[nodiscard]] bool isAttached() const { return attached_; }
    // Appends what fits under the maximum length.
    void insertText(const std::string& text);
    // Removes the last character.
    void deleteBackward();

    [[nodiscard]] Size getVirtualRendererSize() const override;
    void draw(RenderContext& ctx, const DrawState& state) override;
    [[nodiscard]] const char* typeName() const override { return "TextField"; }
    [[nodiscard]] std::string automationText() const override { return text_; }

protected:
    void onSizeChanged() override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onExit() override;

private:
    void refreshLabel();
    void send(EventType type);

    RefPtr<Label> label_;
    std::string text_, placeholder_;
    Color4B textColor_{255, 255, 255, 255};
    Color4B placeholderColor_{166, 166, 166, 255};
    bool maxLengthEnabled_ = false;
    int maxLength_ = 0;
    bool password_ = false;
    bool attached_ = false;
    Callback callback_;
};

}  // namespace engine::ui
