// Menu items: selection, activation and the picture for each state.
#include "engine/ui/MenuItemImage.h"

namespace engine::ui {

namespace {
const char* onOff(bool on) {
    return on ? "on" : "off";
}
}  // namespace

// ---------------------------------------------------------------- MenuItem

bool MenuItem::init() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may drop the last outside reference to this item, for example by removing it
    // from its menu.
    const RefPtr<MenuItem> keep(this);
    // A copy is called because the callback may itself call setCallback, which would replace the
    // function while it runs.
    const Callback callback = callback_;
    callback(this);
}

std::string MenuItem::automationState() const {
    // A fresh item gives "selected=off enabled=on".
    return std::string("selected=") + onOff(selected_) + " enabled=" + onOff(enabled_);
}

// ---------------------------------------------------------------- MenuItemImage

MenuItemImage* MenuItemImage::create(const std::string& normalImage,
                                     const std::string& selectedImage, Callback callback) {
    return create(normalImage, selectedImage, "", std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage,
                                     const std::string& selectedImage,
                                     const std::string& disabledImage, Callback callback) {
    MenuItemImage* item = create();
    if (!item) return nullptr;
    item->setNormalImage(normalImage);
    // An empty name skips the load; draw then keeps to the normal picture for that state.
    if (!selectedImage.empty()) item->setSelectedImage(selectedImage);
    if (!disabledImage.empty()) item->setDisabledImage(disabledImage);
    item->setCallback(std::move(callback));
    return item;
}

void MenuItemImage::setNormalImage(const std::string& name, TextureResType type) {
    normal_.load(name, type);
    // The normal picture alone sets the size, so the touch box from rect() stays the same when the
    // item is selected or disabled.
    setContentSize(normal_.getPictureSize());
}

void MenuItemImage::setSelectedImage(const std::string& name, TextureResType type) {
    selected_.load(name, type);
}

void MenuItemImage::setDisabledImage(const std::string& name, TextureResType type) {
    disabled_.load(name, type);
}

void MenuItemImage::draw(RenderContext& ctx, const DrawState& state) {
    const detail::ImageRenderer* picture = &normal_;
    if (!isEnabled() && disabled_.hasPicture()) picture = &disabled_;
    // selected_ here is the picture; the base class's flag of the same name is private and read
    // through isSelected(). Being disabled wins: an item disabled while selected shows its
    // disabled picture, or the normal one if it has none.
    if (isEnabled() && isSelected() && selected_.hasPicture()) picture = &selected_;
    const Size size = getContentSize();
    // Whichever picture is chosen, it is given the item's own box, not one of its own size.
    picture->draw(ctx, state, Rect(0, 0, size.width, size.height));
}

}  // namespace engine::ui
