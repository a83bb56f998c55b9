// Text widgets: the label kept in step with the widget's size and style.
#include "engine/ui/Text.h"

#include "engine/core/Utf8.h"
#include "engine/ui/detail/LabelHost.h"

namespace engine::ui {

namespace {
// Wraps a Label in a widget and keeps their sizes in step. The text and style live in the label
// alone; the string, font and outline setters write there and then call textChanged(), which lets
// a text-following widget take the label's new size and refits the label through onSizeChanged().
// init() has to make the label before any setter runs.
constexpr float kDefaultFontSize = 10;
}  // namespace

Text* Text::create(const std::string& text, const std::string& fontFile, float fontSize) {
    Text* widget = create();
    if (!widget) return nullptr;
    if (!fontFile.empty()) widget->setFontName(fontFile);
    widget->setFontSize(fontSize);
    widget->setString(text);
    return widget;
}

bool Text::init() {
    if (!Widget::init()) return false;
    label_ = Label::createWithSystemFont("", "", kDefaultFontSize);
    // Comes after the label is made because it measures the label at once through
    // getVirtualRendererSize().
    ignoreContentAdaptWithSize(true);
    return true;
}

// The label's own size follows the text only while the widget follows it too.
Size Text::getVirtualRendererSize() const {
    return label_ ? label_->getContentSize() : Size();
}

void Text::textChanged() {
    virtualRendererSizeChanged();
}

void Text::setString(const std::string& text) {
    label_->setString(text);
    textChanged();
}

size_t Text::getStringLength() const {
    return utf8::count(getString());
}

void Text::setFontName(const std::string& fontFile) {
    label_->setFontFile(fontFile);
    textChanged();
}

void Text::setFontSize(float size) {
    label_->setFontSize(size);
    textChanged();
}

void Text::setTextHorizontalAlignment(TextHAlignment align) {
    label_->setHorizontalAlignment(align);
}

TextHAlignment Text::getTextHorizontalAlignment() const {
    return label_->getHorizontalAlignment();
}

void Text::setTextVerticalAlignment(TextVAlignment align) {
    label_->setVerticalAlignment(align);
}

TextVAlignment Text::getTextVerticalAlignment() const {
    return label_->getVerticalAlignment();
}

void Text::setTextAreaSize(Size size) {
    // Leaves text-following mode, so setContentSize() applies the given size instead of the
    // measured one. The label is refitted twice, first to the previous custom size, then to the
    // new one.
    ignoreContentAdaptWithSize(false);
    setContentSize(size);
}

void Text::enableOutline(Color4B color, float size) {
    label_->enableOutline(color, size);
    textChanged();
}

void Text::onSizeChanged() {
    if (label_) detail::fitLabelToWidget(*this, *label_);
}

void Text::draw(RenderContext& ctx, const DrawState& state) {
    detail::drawLabelCentred(*this, *label_, ctx, state);
}

}  // namespace engine::ui
