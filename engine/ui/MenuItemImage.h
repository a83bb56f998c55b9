// Menu items: nodes that can be selected (a finger is on them), activated (the tap landed) and
// enabled. The image item shows its normal picture, its selected picture while selected and its
// disabled picture while disabled (each falls back to the normal one). Items are anchored at
// their centre and their size is the normal picture's. A Menu routes touches to them; a layer of
// the game's own (a carousel) may drive them itself through selected(), unselected() and
// activate().
#pragma once

#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/detail/ImageRenderer.h"

namespace engine::ui {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref*)>;

    bool init() override;
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Calls the callback when the item is enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    [[nodiscard]] bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    // The item's box in its parent's space (what a touch must land in).
    [[nodiscard]] Rect rect() const { return getBoundingBox(); }

    [[nodiscard]] const char* typeName() const override { return "MenuItem"; }
    [[nodiscard]] std::string automationState() const override;

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create() { return createAutoreleased<MenuItemImage>(); }
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 Callback callback = nullptr);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, Callback callback = nullptr);

    void setNormalImage(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void setSelectedImage(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void setDisabledImage(const std::string& name, TextureResType type = TextureResType::LOCAL);
    [[nodiscard]] const std::string& getNormalImage() const { return normal_.getName(); }
    [[nodiscard]] const std::string& getSelectedImage() const { return selected_.getName(); }

    void draw(RenderContext& ctx, const DrawState& state) override;
    [[nodiscard]] const char* typeName() const override { return "MenuItemImage"; }

private:
    detail::ImageRenderer normal_, selected_, disabled_;
};

}  // namespace engine::ui
