// A progress bar: its picture shown only up to the percent, filling from the left (or from the
// right). By default it is as large as its picture.
#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/detail/ImageRenderer.h"

namespace engine::ui {

class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static LoadingBar* create() { return createAutoreleased<LoadingBar>(); }
    static LoadingBar* create(const std::string& name, float percent = 0);
    bool init() override;

    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    [[nodiscard]] const std::string& getTextureFile() const { return image_.getName(); }
    void setDirection(Direction direction) { direction_ = direction; }
    [[nodiscard]] Direction getDirection() const { return direction_; }
    // Kept within 0..100.
    void setPercent(float percent);
    [[nodiscard]] float getPercent() const { return percent_; }
    void setScale9Enabled(bool enabled);
    void setCapInsets(detail::Insets insets);
    // The part of the bar that shows, in its own points.
    [[nodiscard]] Rect getFilledRect() const;

    [[nodiscard]] Size getVirtualRendererSize() const override { return image_.getPictureSize(); }
    void draw(RenderContext& ctx, const DrawState& state) override;
    [[nodiscard]] const char* typeName() const override { return "LoadingBar"; }
    [[nodiscard]] std::string automationState() const override;

private:
    detail::ImageRenderer image_;
    detail::Insets insets_;
    bool scale9_ = false;
    Direction direction_ = Direction::LEFT;
    float percent_ = 100;
};

}  // namespace engine::ui
