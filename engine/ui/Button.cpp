// Buttons: three pictures chosen by the press state, and a title label drawn over them.
#include "engine/ui/Button.h"

namespace engine::ui {

namespace {
// Shows one of three pictures, chosen at each draw from the bright and highlighted states, with a
// title label centred over it. The normal picture gives the button its natural size; without one,
// the title does. Nine-slice settings are stored once and pushed to all three pictures together.
// The title label is made only when a title setter or getTitleRenderer first needs it, and until
// then the title getters answer with defaults.
constexpr float kDefaultTitleSize = 14;

void loadOrClear(detail::ImageRenderer& picture, const std::string& name, TextureResType type) {
    if (name.empty()) {
        picture.clear();
    } else {
        picture.load(name, type);
    }
}
}  // namespace

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled, TextureResType type) {
    Button* button = create();
    if (button) button->loadTextures(normal, pressed, disabled, type);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    ignoreContentAdaptWithSize(true);
    return true;
}

// ---------------------------------------------------------------- pictures

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled, TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    loadOrClear(normal_, name, type);
    // Only the normal picture counts towards the natural size, so the pressed and disabled loaders
    // do not report a change.
    virtualRendererSizeChanged();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    loadOrClear(pressed_, name, type);
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    loadOrClear(disabled_, name, type);
}

void Button::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    applyScale9();
}

void Button::setCapInsets(detail::Insets insets) {
    insets_ = insets;
    applyScale9();
}

void Button::applyScale9() {
    // An empty optional turns slicing off. insets_ keeps its value meanwhile, so insets set while
    // slicing is off take effect once it is enabled.
    const std::optional<detail::Insets> insets = scale9_ ? std::optional(insets_) : std::nullopt;
    for (detail::ImageRenderer* picture : {&normal_, &pressed_, &disabled_}) {
        picture->setScale9(insets);
    }
}

Size Button::getVirtualRendererSize() const {
    if (normal_.hasPicture()) return normal_.getPictureSize();
    return title_ ? title_->getContentSize() : Size();
}

// ---------------------------------------------------------------- title

Label* Button::getTitleRenderer() {
    if (!title_) {
        title_ = Label::createWithSystemFont("", "", kDefaultTitleSize);
        title_->setCascadeOpacityEnabled(true);
    }
    return title_.get();
}

void Button::setTitleText(const std::string& text) {
    getTitleRenderer()->setString(text);
    // With a normal picture the text has no influence on the natural size, so no change is
    // reported.
    if (!normal_.hasPicture()) virtualRendererSizeChanged();
}

std::string Button::getTitleText() const {
    return title_ ? title_->getString() : std::string();
}

void Button::setTitleFontName(const std::string& fontFile) {
    getTitleRenderer()->setFontFile(fontFile);
}

std::string Button::getTitleFontName() const {
    return title_ ? title_->getFontFile() : std::string();
}

void Button::setTitleFontSize(float size) {
    getTitleRenderer()->setFontSize(size);
}

float Button::getTitleFontSize() const {
    return title_ ? title_->getFontSize() : kDefaultTitleSize;
}

void Button::setTitleColor(Color3B color) {
    // Color3B carries no alpha, so setting a title colour also makes the text colour fully opaque.
    getTitleRenderer()->setTextColor({color.r, color.g, color.b, 255});
}

Color3B Button::getTitleColor() const {
    if (!title_) return Color3B::WHITE;
    const Color4B c = title_->getTextColor();
    return {c.r, c.g, c.b};
}

// ---------------------------------------------------------------- drawing

const detail::ImageRenderer& Button::currentPicture(float& zoom) const {
    zoom = 1;
    // Checked before the highlight, so a button that is not bright neither shows the pressed
    // picture nor grows.
    if (!isBright()) return disabled_.hasPicture() ? disabled_ : normal_;
    if (!isHighlighted()) return normal_;
    if (pressed_.hasPicture()) return pressed_;
    // Reached only when highlighted without a pressed picture; the default zoomScale_ of 0.1 gives
    // a factor of 1.1.
    zoom = 1 + zoomScale_;
    return normal_;
}

void Button::draw(RenderContext& ctx, const DrawState& state) {
    const Size size = getContentSize();
    float zoom = 1;
    const detail::ImageRenderer& picture = currentPicture(zoom);
    const Size shown = size * zoom;
    // The offset makes the picture grow about its centre: 100 x 40 at 1.1 is 110 x 44, drawn from
    // (-5, -2). The content size stays as it was.
    picture.draw(ctx, state,
                 Rect((size.width - shown.width) / 2, (size.height - shown.height) / 2, shown.width,
                      shown.height));
    if (title_ && !title_->getString().empty()) {
        // Positioned at every draw, so the title follows a change of the button's size. It is
        // visited with the button's own transform, without the zoom, so the text keeps its size
        // while the picture grows.
        title_->setPosition(size.width / 2, size.height / 2);
        title_->visit(ctx, state.transform, state.opacity, state.color);
    }
}

std::string Button::automationState() const {
    return Widget::automationState() + (isHighlighted() ? " pressed=on" : " pressed=off");
}

}  // namespace engine::ui
