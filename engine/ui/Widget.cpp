// Widget state, sizing, lookup and what automation sees; the touch handling is in
// WidgetTouch.cpp.
#include "engine/ui/Widget.h"

#include "engine/core/EventListenerTouch.h"

namespace engine::ui {

namespace {
const char* onOffWord(bool on) {
    return on ? "on" : "off";
}
}  // namespace

Widget::Widget() = default;

Widget::~Widget() = default;

// Widgets sit on their centre, as pictures and texts usually are placed; panels on their
// corner.
bool Widget::init() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

// ---------------------------------------------------------------- state

void Widget::setEnabled(bool enabled) {
    // Brightness is overwritten both ways, so an enabled but dimmed widget needs setBright(false)
    // after this call. Disabling also drops the pressed look, and the hook runs even when nothing
    // changed.
    enabled_ = enabled;
    bright_ = enabled;
    if (!enabled) highlighted_ = false;
    onPressStateChanged();
}

void Widget::setBright(bool bright) {
    bright_ = bright;
    onPressStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

// ---------------------------------------------------------------- size

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    ignoreSize_ = ignore;
    // Calls the Node version because the widget's own setContentSize() would store the measured
    // size as the custom one and lose the size to return to.
    Node::setContentSize(ignore ? getVirtualRendererSize() : customSize_);
    onSizeChanged();
}

void Widget::setContentSize(Size size) {
    // Remembered even while the size follows the content. Given 100 by 40 over a 60 by 20 text,
    // the widget stays 60 by 20 until ignoreContentAdaptWithSize(false) makes it 100 by 40.
    customSize_ = size;
    Node::setContentSize(ignoreSize_ ? getVirtualRendererSize() : size);
    onSizeChanged();
}

void Widget::virtualRendererSizeChanged() {
    if (ignoreSize_) Node::setContentSize(getVirtualRendererSize());
    // Runs in fixed-size mode too, because changed content must be fitted again to an unchanged
    // box.
    onSizeChanged();
}

Rect Widget::getWorldRect() const {
    const Size size = getContentSize();
    return getNodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
}

// ---------------------------------------------------------------- lookup

Widget* Widget::seekWidgetByName(Node* root, const std::string& name) {
    if (!root) return nullptr;
    // Null for a plain node, which cannot be the result itself but still has its children
    // searched.
    auto* widget = dynamic_cast<Widget*>(root);
    if (widget && root->getName() == name) return widget;
    for (const auto& child : root->getChildren()) {
        if (Widget* found = seekWidgetByName(child.get(), name)) return found;
    }
    return nullptr;
}

Widget* Widget::seekWidgetByTag(Node* root, int tag) {
    if (!root) return nullptr;
    auto* widget = dynamic_cast<Widget*>(root);
    if (widget && root->getTag() == tag) return widget;
    for (const auto& child : root->getChildren()) {
        if (Widget* found = seekWidgetByTag(child.get(), tag)) return found;
    }
    return nullptr;
}

Node* Widget::seekNodeByName(Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    return root->findDescendantByName(name);
}

Widget* Widget::getWidgetParent() const {
    // Steps over plain nodes in between, so the result may be more than one level up.
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
    }
    return nullptr;
}

// ---------------------------------------------------------------- automation

std::string Widget::automationState() const {
    return std::string("touch=") + onOffWord(touchEnabled_) +
           " swallow=" + onOffWord(swallowTouches_) + " bright=" + onOffWord(bright_) +
           " enabled=" + onOffWord(enabled_);
}

}  // namespace engine::ui
