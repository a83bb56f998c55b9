// Text fields: text, placeholder, limits, and attaching to the keyboard.
#include "engine/ui/TextField.h"
#include "engine/ui/detail/LabelHost.h"

#include <cstdint>

#include "engine/core/Utf8.h"

namespace engine::ui {

namespace {
constexpr float kDefaultFieldFontSize = 20;

size_t charCount(const std::string& text) {
    return utf8::count(text);
}

// The first `count` characters of UTF-8 text.
std::string firstChars(const std::string& text, size_t count) {
    return utf8::prefix(text, count);
}
}  // namespace

TextField* TextField::create(const std::string& placeholder, const std::string& fontFile,
                             float fontSize) {
    TextField* field = create();
    if (!field) return nullptr;
    if (!fontFile.empty()) field->setFontName(fontFile);
    field->setFontSize(fontSize);
    field->setPlaceHolder(placeholder);
    return field;
}

bool TextField::init() {
    if (!Widget::init()) return false;
    label_ = Label::createWithSystemFont("", "", kDefaultFieldFontSize);
    setTouchEnabled(true);
    ignoreContentAdaptWithSize(true);
    refreshLabel();
    return true;
}

// ---------------------------------------------------------------- text

void TextField::setString(const std::string& text) {
    text_ = maxLengthEnabled_ ? firstChars(text, static_cast<size_t>(maxLength_)) : text;
    refreshLabel();
}

void TextField::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refreshLabel();
}

void TextField::setPlaceHolderColor(Color4B color) {
    placeholderColor_ = color;
    refreshLabel();
}

void TextField::setTextColor(Color4B color) {
    textColor_ = color;
    refreshLabel();
}

void TextField::setFontName(const std::string& fontFile) {
    label_->setFontFile(fontFile);
    virtualRendererSizeChanged();
}

void TextField::setFontSize(float size) {
    label_->setFontSize(size);
    virtualRendererSizeChanged();
}

void TextField::setMaxLengthEnabled(bool enabled) {
    maxLengthEnabled_ = enabled;
    // Passing the text through setString() again applies the limit to what is already there. The
    // cut is permanent: switching the limit off does not bring characters back, and enabling it
    // while the length is still 0 empties the field.
    setString(text_);
}

void TextField::setMaxLength(int length) {
    // Clamped at zero because the length is later cast to size_t, where a negative value would
    // become a huge limit.
    maxLength_ = length < 0 ? 0 : length;
    setString(text_);
}

void TextField::setPasswordEnabled(bool enabled) {
    password_ = enabled;
    refreshLabel();
}

void TextField::refreshLabel() {
    if (text_.empty()) {
        label_->setString(placeholder_);
        label_->setTextColor(placeholderColor_);
    } else {
        // One asterisk per character, not per byte, so "né" shows two although it takes three
        // bytes. The real text stays in text_.
        label_->setString(password_ ? std::string(charCount(text_), '*') : text_);
        label_->setTextColor(textColor_);
    }
    virtualRendererSizeChanged();
}

// ---------------------------------------------------------------- keyboard

void TextField::attachWithIME() {
    if (attached_) return;
    // Set before the event goes out, so a listener that calls back in sees the new state and
    // cannot trigger a second attach event.
    attached_ = true;
    send(EventType::ATTACH_WITH_IME);
}

void TextField::detachWithIME() {
    if (!attached_) return;
    attached_ = false;
    send(EventType::DETACH_WITH_IME);
}

void TextField::insertText(const std::string& text) {
    std::string added = text;
    if (maxLengthEnabled_) {
        const size_t have = charCount(text_), limit = static_cast<size_t>(maxLength_);
        // The comparison comes first because the subtraction is unsigned and would wrap once the
        // text exceeds the limit. With a limit of 5 and 3 characters present, "abcd" adds "ab".
        added = have >= limit ? std::string() : firstChars(text, limit - have);
    }
    // Input that is empty or finds no room sends no event.
    if (added.empty()) return;
    text_ += added;
    refreshLabel();
    send(EventType::INSERT_TEXT);
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    text_ = firstChars(text_, charCount(text_) - 1);  // the last character, whole
    refreshLabel();
    send(EventType::DELETE_BACKWARD);
}

void TextField::send(EventType type) {
    if (!callback_) return;
    // Calls a copy, so a listener may replace itself through addEventListener() without destroying
    // the function being run.
    const Callback callback = callback_;
    callback(this, type);
}

// A release on the field (the widget's own test for a click) attaches it.
void TextField::onTouchEnded(Touch* touch, Event* event) {
    // Holds a reference to the end of the method, since a listener may drop the last other one
    // while the release is handled.
    const RefPtr<TextField> keep(this);
    // Read before the base handler and its listeners run, so the decision rests on the state at
    // the moment of release.
    const bool click = isTracking() && isHighlighted();
    Widget::onTouchEnded(touch, event);
    if (click) attachWithIME();
}

void TextField::onExit() {
    Widget::onExit();
    // A field that leaves the scene while attached still sends its detach event; an unattached one
    // sends nothing.
    detachWithIME();
}

// ---------------------------------------------------------------- size and drawing

Size TextField::getVirtualRendererSize() const {
    return label_ ? label_->getContentSize() : Size();
}

void TextField::onSizeChanged() {
    if (label_) detail::fitLabelToWidget(*this, *label_);
}

void TextField::draw(RenderContext& ctx, const DrawState& state) {
    detail::drawLabelCentred(*this, *label_, ctx, state);
}

}  // namespace engine::ui
