// A picture (a file or a sprite frame). By default it is as large as its picture; given a size
// (ignoreContentAdaptWithSize(false)), it stretches the picture, or nine-slices it, to that size.
#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/detail/ImageRenderer.h"

namespace engine::ui {

class ImageView : public Widget {
public:
    static ImageView* create() { return createAutoreleased<ImageView>(); }
    // An image view even when the picture is missing (it then shows nothing).
    static ImageView* create(const std::string& name, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    [[nodiscard]] const std::string& getTextureFile() const { return image_.getName(); }
    [[nodiscard]] TextureResType getTextureResType() const { return image_.getType(); }
    void setScale9Enabled(bool enabled);
    [[nodiscard]] bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(detail::Insets insets);
    void setFlippedX(bool flipped) { image_.setFlipped(flipped, image_.isFlippedY()); }
    void setFlippedY(bool flipped) { image_.setFlipped(image_.isFlippedX(), flipped); }
    [[nodiscard]] bool isFlippedX() const { return image_.isFlippedX(); }
    [[nodiscard]] bool isFlippedY() const { return image_.isFlippedY(); }

    [[nodiscard]] Size getVirtualRendererSize() const override { return image_.getPictureSize(); }
    void draw(RenderContext& ctx, const DrawState& state) override;
    [[nodiscard]] const char* typeName() const override { return "ImageView"; }
    [[nodiscard]] std::string automationState() const override;

private:
    detail::ImageRenderer image_;
    detail::Insets insets_;
    bool scale9_ = false;
};

}  // namespace engine::ui
