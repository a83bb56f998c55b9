// How a widget takes touches: one touch listener bound to the widget's place in the scene, a
// hit test on the visible part of its rectangle, the pressed look while the finger stays on it,
// and the report of each touch to the widgets above it.
#include <functional>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// ---------------------------------------------------------------- listener

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (enabled) {
        registerListener();
    } else {
        unregisterListener();
    }
}

void Widget::setSwallowTouches(bool swallow) {
    swallowTouches_ = swallow;
    if (listener_) listener_->setSwallowTouches(swallow);
}

void Widget::registerListener() {
    if (!listener_) {
        listener_ = EventListenerTouchOneByOne::create();
        using namespace std::placeholders;
        listener_->onTouchBegan = std::bind(&Widget::onTouchBegan, this, _1, _2);
        listener_->onTouchMoved = std::bind(&Widget::onTouchMoved, this, _1, _2);
        listener_->onTouchEnded = std::bind(&Widget::onTouchEnded, this, _1, _2);
        listener_->onTouchCancelled = std::bind(&Widget::onTouchCancelled, this, _1, _2);
    }
    listener_->setSwallowTouches(swallowTouches_);
    if (!listener_->isRegistered()) {
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
            listener_.get(), this);
    }
}

// A finger held at that moment hears nothing more; the pressed look goes with it.
void Widget::unregisterListener() {
    if (listener_) Director::instance().getEventDispatcher().removeEventListener(listener_.get());
    claimed_ = tracking_ = false;
    setHighlighted(false);
}

// Clean-up drops the listener for good; a widget added again gets a new registration.
void Widget::onEnter() {
    Node::onEnter();
    if (touchEnabled_) registerListener();
}

// A finger held while the widget leaves the scene is forgotten: its end will not come here.
void Widget::onExit() {
    Node::onExit();
    claimed_ = tracking_ = false;
    setHighlighted(false);
}

// ---------------------------------------------------------------- hit test

bool Widget::hitTest(Vec2 worldPoint) const {
    // A widget squashed flat (scale 0 while it waits to pop in) covers nothing: mapping a point
    // back through its transform would send every point of the screen to its corner.
    const AffineTransform toWorld = getNodeToWorldTransform();
    if (!toWorld.isInvertible()) return false;
    const Vec2 local = toWorld.inverse().apply(worldPoint);
    const Size size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(Vec2 worldPoint) const {
    for (Node* node = getParent(); node; node = node->getParent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (widget && widget->isClippingEnabled() && !widget->hitTest(worldPoint)) return false;
    }
    return true;
}

bool Widget::hitsVisibleArea(Vec2 worldPoint) const {
    return hitTest(worldPoint) && isClippingParentContainsPoint(worldPoint);
}

// ---------------------------------------------------------------- touch handlers

// Every handler keeps the widget alive: a listener may remove it from the scene.
// One finger at a time: a second finger on a held widget passes it by.
bool Widget::onTouchBegan(Touch* touch, Event* /*event*/) {
    const RefPtr<Widget> keep(this);
    if (claimed_ || !enabled_ || !touchEnabled_) return false;
    if (!hitsVisibleArea(touch->getLocation())) return false;
    touchBegan_ = lastLocation_ = touch->getLocation();
    claimed_ = tracking_ = true;
    setHighlighted(true);
    propagate(TouchEventType::BEGAN, touch);
    sendTouchEvent(TouchEventType::BEGAN);
    return true;
}

// After a cancel by a scroll view the finger is still reported upwards, so the scroll view
// keeps hearing the drag it took over.
void Widget::onTouchMoved(Touch* touch, Event* /*event*/) {
    const RefPtr<Widget> keep(this);
    if (!claimed_) return;
    lastLocation_ = touch->getLocation();
    if (tracking_) {
        touchMoved_ = lastLocation_;
        setHighlighted(hitsVisibleArea(touchMoved_));
    }
    propagate(TouchEventType::MOVED, touch);
    if (tracking_) sendTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event* /*event*/) {
    const RefPtr<Widget> keep(this);
    if (!claimed_) return;
    claimed_ = false;
    lastLocation_ = touch->getLocation();
    if (tracking_) touchEnded_ = lastLocation_;
    propagate(TouchEventType::ENDED, touch);
    if (!tracking_) return;
    tracking_ = false;
    const bool inside = highlighted_;
    setHighlighted(false);
    if (!inside) {
        sendTouchEvent(TouchEventType::CANCELED);
        return;
    }
    sendTouchEvent(TouchEventType::ENDED);
    if (clickCallback_) {
        const ClickCallback click = clickCallback_;
        click(this);
    }
}

void Widget::onTouchCancelled(Touch* touch, Event* /*event*/) {
    const RefPtr<Widget> keep(this);
    if (!claimed_) return;
    claimed_ = false;
    lastLocation_ = touch->getLocation();
    propagate(TouchEventType::CANCELED, touch);
    cancelTouch();
}

void Widget::cancelTouch() {
    if (!tracking_) return;
    const RefPtr<Widget> keep(this);
    touchEnded_ = lastLocation_;
    tracking_ = false;
    setHighlighted(false);
    sendTouchEvent(TouchEventType::CANCELED);
}

// A copy: the listener may replace itself while it runs.
void Widget::sendTouchEvent(TouchEventType type) {
    if (!touchCallback_) return;
    const TouchCallback callback = touchCallback_;
    callback(this, type);
}

// ---------------------------------------------------------------- propagation

void Widget::propagate(TouchEventType type, Touch* touch) {
    if (!propagateTouches_) return;
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, this, touch);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, sender, touch);
}

}  // namespace engine::ui
