// Loading bars: the picture drawn under a clip that shows the filled part.
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/RenderContext.h"

namespace engine::ui {

LoadingBar* LoadingBar::create(const std::string& name, float percent) {
    LoadingBar* bar = create();
    if (!bar) return nullptr;
    bar->loadTexture(name);
    bar->setPercent(percent);
    return bar;
}

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    return true;
}

void LoadingBar::loadTexture(const std::string& name, TextureResType type) {
    image_.load(name, type);
    virtualRendererSizeChanged();
}

void LoadingBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    image_.setScale9(enabled ? std::optional(insets_) : std::nullopt);
}

void LoadingBar::setCapInsets(detail::Insets insets) {
    insets_ = insets;
    if (scale9_) image_.setScale9(insets);
}

Rect LoadingBar::getFilledRect() const {
    const Size size = getContentSize();
    const float filled = size.width * percent_ / 100;
    const float x = direction_ == Direction::LEFT ? 0 : size.width - filled;
    return {x, 0, filled, size.height};
}

// The whole picture is laid out and the clip shows the filled part, so the picture does not
// squeeze as the bar fills.
void LoadingBar::draw(RenderContext& ctx, const DrawState& state) {
    const Rect filled = getFilledRect();
    if (filled.size.width <= 0) return;
    const Size size = getContentSize();
    ctx.pushClip(state.transform.applyToRect(filled));
    image_.draw(ctx, state, Rect(0, 0, size.width, size.height));
    ctx.popClip();
}

std::string LoadingBar::automationState() const {
    char percent[32];
    std::snprintf(percent, sizeof percent, " percent=%g", percent_);
    return Widget::automationState() + percent;
}

}  // namespace engine::ui
