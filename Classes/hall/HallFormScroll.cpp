// Scrolling the room and the tutorial hints: the customers' layer follows the scroll view's
// content every frame while it moves, the scroll arrows show at either end, and the hint timer
// points at the customer that wants attention first.
#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "frame/GTools.h"
#include "frame/UIGuideForm.h"
#include "hall/HallForm.h"
#include "hall/RoleArmature.h"

using engine::ui::Widget;

namespace {
constexpr float kNarrowAspect = 1.65f;
constexpr float kNarrowLimit = -1370, kWideLimit = -1250;
constexpr float kGuideDelay = snack::GuideSchedule::kDelay;
constexpr int kGuideFloor = 1, kGuideCustomers = 2;
// The slide that scrolls the room runs from near one edge to near the other, along the wall.
constexpr float kSlideEdge = 0.2f, kSlideHeight = 0.78f;

// How far left the room goes: to its set limit, but never so far that its right end comes into
// the window (a 20:9 window is wider than the room's last 1250 points).
float leftLimit(engine::Size window, float roomWidth) {
    const float limit = window.width / window.height < kNarrowAspect ? kNarrowLimit : kWideLimit;
    return std::max(limit, window.width - roomWidth);
}
}  // namespace

float HallForm::roomWidth() const {
    return scrollView_ ? scrollView_->getInnerContainerSize().width : 0.0f;
}

void HallForm::updateBg(float dt) {
    (void)dt;
    if (!scrollView_ || !panelGame_) return;
    const engine::Vec2 inner = scrollView_->getInnerContainerPosition();
    if (panelGame_->getPosition() == inner) {
        unscheduleUpdate();
        isScrollFollowing = false;
        showGuide();
    } else {
        panelGame_->setPosition(inner);
    }
    updateScrollHints();
}

// The arrows point the way the room goes on: right at its left end, left at its right end.
void HallForm::updateScrollHints() {
    const float x = panelGame_->getPositionX();
    if (Widget* right = getChildWidgetByName(root_, "Panel_ToTip1")) right->setVisible(x >= 0);
    if (Widget* left = getChildWidgetByName(root_, "Panel_ToTip0"))
        left->setVisible(x <= leftLimit(getWindowSize(), roomWidth()));
}

void HallForm::moveToScreenCenter(engine::Node* widget) {
    if (!widget || !scrollView_ || !panelGame_) return;
    const engine::Vec2 inner = scrollView_->getInnerContainerPosition();
    const float shift = getWindowSize().width / 2 - GTools::toWorldPoint(widget).x;
    float x = inner.x + shift;
    jumpScrollTo(shift > 0 ? std::min(x, 0.0f)
                           : std::max(x, leftLimit(getWindowSize(), roomWidth())));
}

// The right arrow (1) brings in the room's right part, the left one (-1) its left part: a
// window's width at a time, up to the room's ends, then the next hint.
void HallForm::scrollByArrow(int direction) {
    if (!scrollView_) return;
    const engine::Size window = getWindowSize();
    const float x = scrollView_->getInnerContainerPosition().x - direction * window.width;
    jumpScrollTo(std::clamp(x, leftLimit(window, roomWidth()), 0.0f));
    showGuide();
}

void HallForm::scrollToLeftEnd() {
    jumpScrollTo(0);
}

// The room and the customers' layer jump together; a running follower has nothing to follow.
void HallForm::jumpScrollTo(float x) {
    if (!scrollView_ || !panelGame_) return;
    const float y = scrollView_->getInnerContainerPosition().y;
    unscheduleUpdate();
    isScrollFollowing = false;
    // A glide left from the player's last flick would carry the room away again.
    scrollView_->stopAutoScroll();
    scrollView_->setInnerContainerPosition({x, y});
    panelGame_->setPosition(x, y);
    updateScrollHints();
}

void HallForm::showGuide(const std::any& object) {
    (void)object;
    guide_.arm([this] { onScheduleGuide(kGuideDelay); });
}

void HallForm::cancelGuide() {
    guide_.cancel();
}

// Floor cleaning (1) and the dish's washing (3, 4) bring their own hints with them.
void HallForm::onScheduleGuide(float dt) {
    (void)dt;
    if (day_ && (day_->showPreparationHint() || day_->showSignHint())) return;
    if (guideType == kGuideFloor) {
        if (floorCleaning_) floorCleaning_->showHint();
        return;
    }
    if (guideType != kGuideCustomers) {
        if (dishWashing_) dishWashing_->showHint(guideType);
        return;
    }
    // A customer in the window is shown first; only with none there the way to one beyond.
    const float width = getWindowSize().width;
    engine::Vec2 point;
    if (!customers_) return;
    if (customers_->guideCustomer(&point,
                                  [width](engine::Vec2 p) { return p.x >= 0 && p.x <= width; }) ||
        customers_->guideCustomer(&point))
        showTapInRoom(point);
}

void HallForm::showTapInRoom(engine::Vec2 point) {
    UIGuideForm* guide = hallGuideForm();
    if (!guide) return;
    const engine::Size window = getWindowSize();
    if (point.x >= 0 && point.x <= window.width) {
        guide->showClick(point);
        return;
    }
    // The room goes on to the right when the point lies beyond the window's right edge.
    const bool rightward = point.x > window.width;
    Widget* arrow = getChildWidgetByName(root_, rightward ? "Panel_ToTip1" : "Panel_ToTip0");
    if (arrow && arrow->isVisible()) {
        const engine::Rect at = GTools::toWorldRect(arrow);
        guide->showClick({at.getMidX(), at.getMidY()});
        return;
    }
    // Dragging the room the other way brings that side in; across the wall, clear of the
    // customers and the tables.
    const float y = window.height * kSlideHeight;
    const float from = window.width * (rightward ? 1 - kSlideEdge : kSlideEdge);
    guide->showSlideGuide({from, y}, {window.width - from, y});
}
