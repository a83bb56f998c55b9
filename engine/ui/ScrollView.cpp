// The scroll view's container, children, limits and jumps; the finger, gliding, springing back
// and events are in ScrollViewMotion.cpp.
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cstdio>

namespace engine::ui {

// The axes {0, 1} match the default direction, VERTICAL; a change to one default needs the same
// change to the other.
ScrollView::ScrollView() : drag_({0, 1}, kDragThreshold) {}

bool ScrollView::init() {
    if (!Layout::init()) return false;
    inner_ = Layout::create();
    // The base version is named outright because this class's addChild forwards to inner_, which
    // would ask the container to add itself.
    Node::addChild(inner_, 0, INVALID_TAG);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    // The tracker is handed its axes, so each change of direction must be passed on.
    drag_.setAxes(axes());
}

Vec2 ScrollView::axes() const {
    const bool h = direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH;
    const bool v = direction_ == Direction::VERTICAL || direction_ == Direction::BOTH;
    return {h ? 1.0f : 0.0f, v ? 1.0f : 0.0f};
}

void ScrollView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();  // clean-up drops it; entering again brings it back
}

// ---------------------------------------------------------------- container

// A new view size shows the content from its top-left corner.
void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    // The size may change before init has made the container.
    if (!inner_) return;
    const Size view = getContentSize();
    const Size inner = inner_->getContentSize();
    inner_->setContentSize(
        {std::max(inner.width, view.width), std::max(inner.height, view.height)});
    // y grows upwards and the position is the container's bottom-left corner, so lining up the
    // tops needs a negative y: a view 300 high with content 1000 high gives -700.
    inner_->setPosition(0, view.height - inner_->getContentSize().height);
    onInnerContainerSizeChanged();
}

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    // Content at least as large as the view keeps the lower limits at or below 0.
    const Size fitted{std::max(size.width, view.width), std::max(size.height, view.height)};
    const Size old = inner_->getContentSize();
    Vec2 position = inner_->getPosition();
    // Keeps the top edge still by moving the bottom one. Growing from 1000 to 1200 at y = -700
    // gives -900, and the top stays at 300.
    position.y += old.height - fitted.height;
    inner_->setContentSize(fitted);
    // Shrinking can leave the position out of range: in a view 300 high, going from 1000 to 400 at
    // y = 0 gives 600, which is brought back to 0.
    inner_->setPosition(clampToLimits(position));
    onInnerContainerSizeChanged();
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    inner_->setPosition(position);
}

// The lowest y shows the top of the content and 0 its bottom; across, 0 shows the left and the
// lowest x the right. An axis on which the content fits has 0 as its only position.
Vec2 ScrollView::minPosition() const {
    const Size view = getContentSize();
    const Size inner = inner_->getContentSize();
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::clampToLimits(Vec2 position) const {
    const Vec2 low = minPosition();
    return {std::clamp(position.x, low.x, 0.0f), std::clamp(position.y, low.y, 0.0f)};
}

bool ScrollView::isOutOfLimits(Vec2 position) const {
    const Edges beyond = edgesAt(position, true);
    return beyond.top || beyond.bottom || beyond.left || beyond.right;
}

// Only the edges of the scrolling axes count.
ScrollView::Edges ScrollView::edgesAt(Vec2 p, bool beyondOnly) const {
    constexpr float kSlack = 0.01f;
    // The slack absorbs rounding, and its sign sets the question. With low.y = -700, content is on
    // the top edge from -699.99 down, but beyond it only from -700.01 down, so content at rest on
    // an edge is not out of limits.
    const float e = beyondOnly ? -kSlack : kSlack;
    const Vec2 low = minPosition();
    const Vec2 on = axes();
    Edges edges;
    edges.top = on.y != 0 && p.y <= low.y + e;
    edges.bottom = on.y != 0 && p.y >= -e;
    edges.left = on.x != 0 && p.x >= -e;
    edges.right = on.x != 0 && p.x <= low.x + e;
    return edges;
}

// ---------------------------------------------------------------- jumps

Vec2 ScrollView::positionForPercent(Vec2 percent, bool vertical, bool horizontal) const {
    const Vec2 low = minPosition();
    // An axis that was not asked for keeps its present position.
    Vec2 p = inner_->getPosition();
    if (horizontal) p.x = low.x * std::clamp(percent.x, 0.0f, 100.0f) / 100;
    // Percent runs down from the top while y runs up, hence 100 minus percent: with low.y = -700,
    // 25 percent gives -525.
    if (vertical) p.y = low.y * (100 - std::clamp(percent.y, 0.0f, 100.0f)) / 100;
    return p;
}

void ScrollView::jumpToTop() {
    jumpToPercentVertical(0);
}
void ScrollView::jumpToBottom() {
    jumpToPercentVertical(100);
}
void ScrollView::jumpToLeft() {
    jumpToPercentHorizontal(0);
}
void ScrollView::jumpToRight() {
    jumpToPercentHorizontal(100);
}

void ScrollView::jumpToPercentVertical(float percent) {
    // Otherwise a glide or animated scroll still running would carry the content off again at the
    // next update. The position is then set directly, not through moveContent, which would send
    // events.
    stopAutoScroll();
    inner_->setPosition(positionForPercent({0, percent}, true, false));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    stopAutoScroll();
    inner_->setPosition(positionForPercent({percent, 0}, false, true));
}

void ScrollView::jumpToPercentBothDirection(Vec2 percent) {
    stopAutoScroll();
    inner_->setPosition(positionForPercent(percent, true, true));
}

float ScrollView::getScrolledPercentVertical() const {
    const float low = minPosition().y;
    // The reverse of positionForPercent: -525 of -700 gives 25. Content that fits gives 0, which
    // also avoids dividing by zero. The result is not clamped: pulled past the top to -770 it is
    // -10.
    return low < 0 ? (1 - inner_->getPositionY() / low) * 100 : 0;
}

float ScrollView::getScrolledPercentHorizontal() const {
    const float low = minPosition().x;
    return low < 0 ? inner_->getPositionX() / low * 100 : 0;
}

// ---------------------------------------------------------------- children

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    inner_->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    inner_->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // Anything that is not a direct child of the container is ignored, the container itself
    // included.
    if (child && child->getParent() == inner_) inner_->removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    // Empties the container but keeps it, as the other methods use inner_ without a null check.
    inner_->removeAllChildrenWithCleanup(cleanup);
}

Node* ScrollView::getChildByName(const std::string& name) const {
    return inner_->getChildByName(name);
}

Node* ScrollView::getChildByTag(int tag) const {
    return inner_->getChildByTag(tag);
}

std::string ScrollView::automationState() const {
    char inner[64];
    const Vec2 p = inner_->getPosition();
    std::snprintf(inner, sizeof inner, " inner=%g,%g", p.x, p.y);
    return Layout::automationState() + inner;
}

}  // namespace engine::ui
