// What the widgets that show their text through a Label of their own (Text, TextField) share:
// the label either sizes the widget or wraps to it, and is drawn centred on it.
#pragma once

namespace engine {
class Label;
class RenderContext;
struct DrawState;
}  // namespace engine

namespace engine::ui {
class Widget;
}

namespace engine::ui::detail {

// After a size change: with content adaptation on the label's natural size becomes the
// widget's, else the label wraps to the widget's size.
void fitLabelToWidget(Widget& widget, Label& label);
void drawLabelCentred(const Widget& widget, Label& label, RenderContext& ctx,
                      const DrawState& state);

}  // namespace engine::ui::detail
