/*
 * Sizing runs one way per call, chosen by the widget's content adaptation flag; drawing only reads
 * the widget's size and places the label anew each time.
 */
#include "engine/ui/detail/LabelHost.h"

#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui::detail {

void fitLabelToWidget(Widget& widget, Label& label) {
    if (widget.isIgnoreContentAdaptWithSize()) {
        // Zero dimensions lift any earlier wrapping limit, so the size read next is the label's
        // natural one.
        label.setDimensions(0, 0);
        // The node's own setter: the widget's would report the size change again.
        widget.Node::setContentSize(label.getContentSize());
    } else {
        const Size size = widget.getContentSize();
        label.setDimensions(size.width, size.height);
    }
}

void drawLabelCentred(const Widget& widget, Label& label, RenderContext& ctx,
                      const DrawState& state) {
    const Size size = widget.getContentSize();
    label.setPosition(size.width / 2, size.height / 2);
    label.visit(ctx, state.transform, state.opacity, state.color);
}

}  // namespace engine::ui::detail
