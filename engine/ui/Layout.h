// A panel: a rectangle that holds widgets, with an optional background (a solid colour with its
// own opacity, and/or a picture, possibly nine-sliced) and optional clipping of its children to
// its rectangle. Touch is off by default; a panel with touch on is a tap target or a blocker.
#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/detail/ImageRenderer.h"

namespace engine::ui {

class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID };

    static Layout* create() { return createAutoreleased<Layout>(); }
    bool init() override;

    // --- background colour ---
    void setBackGroundColorType(BackGroundColorType type) { colorType_ = type; }
    [[nodiscard]] BackGroundColorType getBackGroundColorType() const { return colorType_; }
    // Setting a colour also switches a panel without one to a solid colour.
    void setBackGroundColor(Color3B color);
    [[nodiscard]] Color3B getBackGroundColor() const { return backColor_; }
    void setBackGroundColorOpacity(uint8_t opacity) { backOpacity_ = opacity; }
    [[nodiscard]] uint8_t getBackGroundColorOpacity() const { return backOpacity_; }

    // --- background picture ---
    void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void removeBackGroundImage() { backImage_.clear(); }
    [[nodiscard]] const std::string& getBackGroundImageFile() const { return backImage_.getName(); }
    [[nodiscard]] Size getBackGroundImageTextureSize() const;
    void setBackGroundImageScale9Enabled(bool enabled);
    void setBackGroundImageCapInsets(detail::Insets insets);

    // --- clipping ---
    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    [[nodiscard]] bool isClippingEnabled() const override { return clipping_; }

    void visit(RenderContext& ctx, const AffineTransform& parentToWorld, uint8_t inheritedOpacity,
               Color3B inheritedColor) override;
    void draw(RenderContext& ctx, const DrawState& state) override;
    [[nodiscard]] const char* typeName() const override { return "Panel"; }

private:
    void drawColor(RenderContext& ctx, const DrawState& state) const;

    BackGroundColorType colorType_ = BackGroundColorType::NONE;
    Color3B backColor_;
    uint8_t backOpacity_ = 255;
    detail::ImageRenderer backImage_;
    detail::Insets capInsets_;
    bool clipping_ = false;
};

// The layouts call it a panel.
using Panel = Layout;

}  // namespace engine::ui
