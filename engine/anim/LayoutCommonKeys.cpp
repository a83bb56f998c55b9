// The keys every node of a layout file may have.
#include "engine/anim/LayoutNodeTypes.h"
#include "engine/ui/Widget.h"

namespace engine::detail {

namespace {
void applyWidgetKeys(ui::Widget& widget, LayoutProps& props) {
    if (const auto on = props.flag("touch")) widget.setTouchEnabled(*on);
    if (const auto on = props.flag("swallow")) widget.setSwallowTouches(*on);
    if (const auto on = props.flag("propagate")) widget.setPropagateTouchEvents(*on);
    if (const auto on = props.flag("enabled")) widget.setEnabled(*on);
    if (const auto on = props.flag("bright")) widget.setBright(*on);
}

// A size in the file is the size to keep, even for widgets that would follow their picture.
void applySize(Node& node, Size size) {
    if (auto* widget = dynamic_cast<ui::Widget*>(&node)) widget->ignoreContentAdaptWithSize(false);
    node.setContentSize(size);
}
}  // namespace

void applyCommonLayoutKeys(Node& node, LayoutProps& props) {
    // Layout nodes pass their opacity and colour on unless told otherwise.
    node.setCascadeOpacityEnabled(props.flag("cascadeOpacity").value_or(true));
    node.setCascadeColorEnabled(props.flag("cascadeColor").value_or(true));
    if (const auto name = props.text("name")) node.setName(*name);
    if (const auto tag = props.integer("tag")) node.setTag(*tag);
    if (const auto anchor = props.pair("anchor")) node.setAnchorPoint(*anchor);
    if (const auto size = props.size("size")) applySize(node, *size);
    if (const auto position = props.pair("position")) node.setPosition(*position);
    if (const auto scale = props.scale("scale")) node.setScale(scale->x, scale->y);
    if (const auto rotation = props.number("rotation")) node.setRotation(*rotation);
    if (const auto z = props.integer("z")) node.setLocalZOrder(*z);
    if (const auto visible = props.flag("visible")) node.setVisible(*visible);
    if (const auto opacity = props.number("opacity", 0, 255)) {
        node.setOpacity(static_cast<uint8_t>(*opacity));
    }
    if (const auto color = props.color("color")) node.setColor(*color);
    if (auto* widget = dynamic_cast<ui::Widget*>(&node)) applyWidgetKeys(*widget, props);
}

}  // namespace engine::detail
