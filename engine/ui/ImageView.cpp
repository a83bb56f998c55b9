// Image views: one picture, stretched or nine-sliced over the widget.
#include "engine/ui/ImageView.h"

namespace engine::ui {

// Keeps one picture stretched or nine-sliced over the widget's content rectangle, and reports a
// possible size change after each load.
ImageView* ImageView::create(const std::string& name, TextureResType type) {
    ImageView* view = create();
    if (view) view->loadTexture(name, type);
    return view;
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    return true;
}

void ImageView::loadTexture(const std::string& name, TextureResType type) {
    image_.load(name, type);
    virtualRendererSizeChanged();
}

void ImageView::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    // insets_ survives switching slicing off, so enabling it again restores the same slices.
    image_.setScale9(enabled ? std::optional(insets_) : std::nullopt);
}

void ImageView::setCapInsets(detail::Insets insets) {
    insets_ = insets;
    // Passing insets to the picture turns slicing on, so while it is off they are only stored.
    if (scale9_) image_.setScale9(insets);
}

void ImageView::draw(RenderContext& ctx, const DrawState& state) {
    const Size size = getContentSize();
    image_.draw(ctx, state, Rect(0, 0, size.width, size.height));
}

std::string ImageView::automationState() const {
    return Widget::automationState() + " image=" + image_.getName();
}

}  // namespace engine::ui
