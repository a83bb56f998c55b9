// A scrolling area: a clipping panel whose children live in an inner container that a finger
// drags (vertically, horizontally or both), that glides on after a flick (inertia), that may be
// pulled past its ends and springs back (bounce), and that code can jump or scroll to a percent.
//
// Touches: a drag that starts on a child is taken over once the finger has gone more than
// kDragThreshold points along a scrolling axis; the child then gets CANCELED and hears nothing
// more of that finger, so a drag never taps. Below the threshold nothing scrolls.
//
// Events, in this order within one movement: SCROLLING for each movement by finger, inertia,
// bounce or animated scroll (not for jumps), then SCROLL_TO_<edge> when that movement brought
// the content onto an edge it was not on. BOUNCE_<edge> is the last event of a spring-back:
// sent when the content has come back to that edge. Top means the start of the content (what
// jumpToTop and percent 0 show), bottom its end; left and right likewise.
//
// The inner container is the scroll view's only child: addChild and removeChild act on it, so
// the children of a scroll view are getInnerContainer()->getChildren().
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Layout.h"
#include "engine/ui/detail/DragTracker.h"

namespace engine::ui {

class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        BOUNCE_TOP,
        BOUNCE_BOTTOM,
        BOUNCE_LEFT,
        BOUNCE_RIGHT,
    };
    using Callback = std::function<void(Ref*, EventType)>;
    static constexpr float kDragThreshold = 8;

    static ScrollView* create() { return createAutoreleased<ScrollView>(); }
    ScrollView();
    bool init() override;

    // --- behaviour ---
    virtual void setDirection(Direction direction);
    [[nodiscard]] Direction getDirection() const { return direction_; }
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    [[nodiscard]] bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
    [[nodiscard]] bool isInertiaScrollEnabled() const { return inertia_; }
    // No bar is drawn; the setting is kept for the layouts that name it.
    void setScrollBarEnabled(bool enabled) { scrollBar_ = enabled; }
    [[nodiscard]] bool isScrollBarEnabled() const { return scrollBar_; }
    void addEventListener(Callback callback) { callback_ = std::move(callback); }

    // --- inner container ---
    [[nodiscard]] Layout* getInnerContainer() const { return inner_; }
    // Never smaller than the scroll view; the content's top stays where it was.
    void setInnerContainerSize(Size size);
    [[nodiscard]] Size getInnerContainerSize() const { return inner_->getContentSize(); }
    // Moves the content at once (no events, no limits).
    void setInnerContainerPosition(Vec2 position);
    [[nodiscard]] Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }

    // --- jumps (at once, no events) ---
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // 0 shows the top (left), 100 the bottom (right).
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(Vec2 percent);
    [[nodiscard]] float getScrolledPercentVertical() const;
    [[nodiscard]] float getScrolledPercentHorizontal() const;

    // --- animated scrolls (SCROLLING events on the way; attenuated ones slow down at the end) ---
    void scrollToTop(float seconds, bool attenuated = true);
    void scrollToBottom(float seconds, bool attenuated = true);
    void scrollToLeft(float seconds, bool attenuated = true);
    void scrollToRight(float seconds, bool attenuated = true);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated = true);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated = true);
    void scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated = true);
    // Stops gliding, springing back and animated scrolls where they are.
    void stopAutoScroll();
    [[nodiscard]] bool isAutoScrolling() const { return motion_.kind != Motion::Kind::NONE; }
    // A finger is dragging the content.
    [[nodiscard]] bool isDragging() const { return drag_.isDragging(); }

    // --- children go into the inner container ---
    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    [[nodiscard]] Node* getChildByName(const std::string& name) const;
    [[nodiscard]] Node* getChildByTag(int tag) const;

    void setTouchEnabled(bool enabled) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    void onEnter() override;
    void update(float dt) override;
    [[nodiscard]] const char* typeName() const override { return "ScrollView"; }
    [[nodiscard]] std::string automationState() const override;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onSizeChanged() override;
    // Called after the inner container changed size (lists lay out their items here).
    virtual void onInnerContainerSizeChanged() {}

private:
    struct Motion {
        enum class Kind { NONE, GLIDE, TO_TARGET };
        Kind kind = Kind::NONE;
        Vec2 velocity;  // GLIDE
        Vec2 from, to;  // TO_TARGET
        float duration = 0, elapsed = 0;
        bool attenuated = true;
        bool bounceBack = false;
        bool top = false, bottom = false, left = false, right = false;  // edges sprung back to
    };
    struct Edges {
        bool top = false, bottom = false, left = false, right = false;
    };

    // Limits of the inner container's position (bottom-left corner in the view).
    [[nodiscard]] Vec2 minPosition() const;
    [[nodiscard]] Vec2 clampToLimits(Vec2 position) const;
    [[nodiscard]] bool isOutOfLimits(Vec2 position) const;
    [[nodiscard]] Edges edgesAt(Vec2 position, bool beyondOnly) const;
    [[nodiscard]] Vec2 axes() const;
    [[nodiscard]] Vec2 positionForPercent(Vec2 percent, bool vertical, bool horizontal) const;

    void moveContent(Vec2 position);
    void send(EventType type);
    void sendEdgeEvents(const Edges& before, const Edges& after);

    void beginTouch(Touch* touch);
    void moveTouch(Touch* touch, Widget* sender);
    void endTouch(Touch* touch);
    void dragBy(Vec2 move);

    void scrollTo(Vec2 target, float seconds, bool attenuated);
    void springBack();
    void stepGlide(float dt);
    void stepToTarget(float dt);

    Layout* inner_ = nullptr;  // the only child
    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = false, inertia_ = true, scrollBar_ = true;
    Callback callback_;
    detail::DragTracker drag_;
    Motion motion_;
    double clock_ = 0;
};

}  // namespace engine::ui
