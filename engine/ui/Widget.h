// The base of every UI widget: a node that can take touches on its own rectangle, tell its
// listeners about them (began, moved, ended, canceled; a release outside is a cancel), be
// enabled or disabled, bright or dimmed, and size itself to its picture or keep a given size.
//
// Defaults: anchored at the centre (panels, scroll views and lists at their bottom-left corner),
// touch off (buttons, text fields and scroll views switch it on), touches swallowed, enabled
// and bright, and opacity and colour cascading to the children.
// A touch is hit only inside the widget's rectangle and inside every clipping widget above it,
// so what a scroll view hides cannot be tapped. With touch propagation on (the default) the
// widget also reports its touches to the widgets above it, which is how a scroll view takes
// over a drag that started on one of its children.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
class Event;
}  // namespace engine

namespace engine::ui {

// Where a widget's picture comes from: a file, or a frame of the sprite-frame cache.
enum class TextureResType { LOCAL, PLIST };

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ClickCallback = std::function<void(Ref*)>;

    static Widget* create() { return createAutoreleased<Widget>(); }
    Widget();
    ~Widget() override;
    bool init() override;

    // --- touch ---
    virtual void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    [[nodiscard]] bool isSwallowTouches() const { return swallowTouches_; }
    void setPropagateTouchEvents(bool propagate) { propagateTouches_ = propagate; }
    [[nodiscard]] bool isPropagateTouchEvents() const { return propagateTouches_; }
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    // Called after ENDED for a release inside the widget.
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }
    [[nodiscard]] Vec2 getTouchBeganPosition() const { return touchBegan_; }
    [[nodiscard]] Vec2 getTouchMovePosition() const { return touchMoved_; }
    [[nodiscard]] Vec2 getTouchEndPosition() const { return touchEnded_; }
    // Whether the world point lies on the widget's content rectangle.
    [[nodiscard]] virtual bool hitTest(Vec2 worldPoint) const;
    // Whether no clipping widget above this one hides the world point.
    [[nodiscard]] bool isClippingParentContainsPoint(Vec2 worldPoint) const;
    // Ends the touch in progress as CANCELED; the widget ignores the rest of that finger. A
    // scroll view calls it on the child whose drag it takes over.
    void cancelTouch();
    // A touch of a widget below this one; by default handed on to the widget above.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    // --- state ---
    // A disabled widget takes no touches and shows its disabled look.
    virtual void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    // Only the look: a widget that is not bright shows its disabled look but still takes touches.
    void setBright(bool bright);
    [[nodiscard]] bool isBright() const { return bright_; }
    // Pressed look; on while a finger holds the widget.
    void setHighlighted(bool highlighted);
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }

    // --- size ---
    // With true the widget's size follows its picture or text; with false it keeps the size
    // it was given.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    [[nodiscard]] bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    void setContentSize(Size size) override;
    // The size it was last given (kept while the size follows the picture).
    [[nodiscard]] Size getCustomSize() const { return customSize_; }
    // The size of the picture or text itself.
    [[nodiscard]] virtual Size getVirtualRendererSize() const { return customSize_; }
    // The content rectangle in world space (axis-aligned box when rotated).
    [[nodiscard]] Rect getWorldRect() const;

    // --- lookup ---
    // The first widget named so, this one or any below it, depth first; null when none.
    [[nodiscard]] static Widget* seekWidgetByName(Node* root, const std::string& name);
    [[nodiscard]] static Widget* seekWidgetByTag(Node* root, int tag);
    // The same for any node.
    [[nodiscard]] static Node* seekNodeByName(Node* root, const std::string& name);

    void onEnter() override;
    void onExit() override;
    [[nodiscard]] const char* typeName() const override { return "Widget"; }
    [[nodiscard]] std::string automationState() const override;

protected:
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // Subclasses change their look here.
    virtual void onPressStateChanged() {}
    // Subclasses call this when their picture's or text's own size changed.
    void virtualRendererSizeChanged();
    // Applies the content size to the pictures; called after every size change.
    virtual void onSizeChanged() {}
    void sendTouchEvent(TouchEventType type);
    // True while a held finger is still this widget's touch (not canceled by a scroll view).
    [[nodiscard]] bool isTracking() const { return tracking_; }
    [[nodiscard]] Widget* getWidgetParent() const;

private:
    void registerListener();
    void unregisterListener();
    void propagate(TouchEventType type, Touch* touch);
    [[nodiscard]] bool hitsVisibleArea(Vec2 worldPoint) const;

    RefPtr<EventListenerTouchOneByOne> listener_;  // made at the first touch registration
    bool touchEnabled_ = false;
    bool swallowTouches_ = true;
    bool propagateTouches_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool claimed_ = false;   // this widget's listener holds a finger
    bool tracking_ = false;  // ... and it still counts as this widget's touch
    bool ignoreSize_ = false;
    Size customSize_;
    Vec2 touchBegan_, touchMoved_, touchEnded_;
    Vec2 lastLocation_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
};

}  // namespace engine::ui
