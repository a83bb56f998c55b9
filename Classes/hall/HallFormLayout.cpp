// Building the hall from "ui/UI_Hall.csb": the furniture's draw order, the scroll view sized to
// the window, the scroll hints, the tappable window and waiter, and the hall's parts, each of
// which finds its own widgets.
#include "bridge/SoundManage.h"
#include "engine/anim/LayoutReader.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/ScrollView.h"
#include "frame/GTools.h"
#include "hall/HallForm.h"
#include "hall/NavMenuForm.h"

using engine::ui::Widget;

namespace {
constexpr const char* kLayout = "ui/UI_Hall.csb";
constexpr const char* kStarParticle = "animation/effect_wancheng_star.plist";
constexpr int kSoundTap = 50, kSoundWaiter1 = 516, kSoundWaiter2 = 517;
constexpr int kWindowClean = 8;
constexpr const char* kWaiterJson = "skeleton/waiter/dianzhang.json";
constexpr const char* kWaiterAtlas = "skeleton/waiter/dianzhang.atlas";

struct ZOrder {
    const char* name;
    int z;
};
// buildLayout applies these rows from top to bottom, so a name listed twice keeps its last value:
// Panel_Pop gets 15 first and ends at 18, above Panel_CleanDish at 17. The order of the rows
// therefore matters.
constexpr ZOrder kZOrders[] = {
    {"Panel_Pop", 15},
    {"Panel_Clearing", 6},
    {"Img_Chair5", 6},
    {"Img_Chair6", 6},
    {"Img_Desk3", 8},
    {"Img_Chair1", 11},
    {"Img_Chair2", 11},
    {"Img_Chair3", 11},
    {"Img_Chair4", 11},
    {"Img_Chair7", 11},
    {"Img_Chair8", 11},
    {"Img_Desk1", 13},
    {"Img_Desk2", 13},
    {"Img_Desk4", 13},
    {"Panel_Shadow", 16},
    {"Panel_ToTip0", 16},
    {"Panel_ToTip1", 16},
    {"Panel_CleanDish", 17},
    // The check-in card and the shop signs dim everything else, the scroll arrows included.
    {"Panel_Pop", 18},
};
}  // namespace

void HallForm::buildLayout() {
    for (const ZOrder& entry : kZOrders) GTools::setWidgetZOrder(root_, entry.name, entry.z);
    for (const char* hidden : {"Panel_Pop", "Panel_Clearing", "Panel_Cleaner", "Panel_Shadow"})
        hideSubWidgetByName(root_, hidden);
    if (Widget* cleaner = getChildWidgetByName(root_, "Panel_Cleaner"))
        cleaner->setTouchEnabled(false);
    placeScrollView();
    placeScrollHints();
    placeParts();
    placeTouchPanels();
    addWaiter();
}

// Each part finds its own widgets in the layout; they hear of each other only through here.
void HallForm::placeParts() {
    day_ = std::make_unique<HallDay>(
        room_, HallDay::Hooks{[this] {
                                  if (customers_) customers_->clear();
                                  if (service_) service_->newDay();
                              },
                              [this] { floorCleaning_->start(); }, [this] { resumeService(); },
                              [this] { unschedule("HallForm::spawn"); },
                              [this](bool lock) { faceDoor(lock); }});
    floorCleaning_ = std::make_unique<HallFloorCleaning>(
        room_, [this] { day_->showDailyWorkBeforeShopOpened(); });
    customers_ = std::make_unique<HallCustomers>(
        room_, panelGame_,
        HallCustomers::Taps{
            [this](engine::Ref* s, Widget::TouchEventType t) { onTouchHeroCallback(s, t); },
            [this](engine::Ref* s, Widget::TouchEventType t) {
                onTouchHeroChecoutCallback(s, t);
            }});
    dishWashing_ = std::make_unique<HallDishWashing>(room_, [this] { onDishWashed(); });
    service_ = std::make_unique<HallService>(room_, *customers_, *dishWashing_,
                                             [this] { return getHallMode() == HALL_MODE_OPEN; });
}

// The view is as wide as the window so that the room scrolls by the hall's limits; the
// customers' layer beside it follows its content.
void HallForm::placeScrollView() {
    // The cast gives null for a missing widget and for one of another type. updateBg,
    // moveToScreenCenter and jumpScrollTo test for that and then leave the room where it is.
    scrollView_ =
        dynamic_cast<engine::ui::ScrollView*>(getChildWidgetByName(root_, "ScrollView_Game"));
    if (!scrollView_) return;
    const engine::Size window = getWindowSize();
    scrollView_->setContentSize(window);
    scrollView_->setScrollBarEnabled(false);
    scrollView_->setBounceEnabled(false);
    scrollView_->setInertiaScrollEnabled(true);
    scrollView_->setSwallowTouches(false);
    // A single drag sends many SCROLLING events. Each one cancels the pending hint, but only the
    // first schedules the per-frame update, because isScrollFollowing stays true until updateBg
    // finds the customers' layer level with the content. updateBg then stops the update, clears
    // the flag and arms the hint again.
    scrollView_->addEventListener([this](engine::Ref*, engine::ui::ScrollView::EventType type) {
        if (type != engine::ui::ScrollView::EventType::SCROLLING) return;
        cancelGuide();
        if (isScrollFollowing) return;
        isScrollFollowing = true;
        scheduleUpdate();
    });
    // Lines the customers' layer up before the first scroll, since no event has moved it yet.
    if (panelGame_) panelGame_->setPosition(scrollView_->getInnerContainerPosition());
}

void HallForm::placeScrollHints() {
    const engine::Size window = getWindowSize();
    const char* names[2] = {"Panel_ToTip0", "Panel_ToTip1"};
    const char* loops[2] = {"left", "right"};
    for (int i = 0; i < 2; ++i) {
        Widget* hint = getChildWidgetByName(root_, names[i]);
        if (!hint) continue;
        hint->setPosition(i == 0 ? 0.0f : window.width, window.height / 2);
        hint->setVisible(false);
        hint->stopAllActions();
        if (engine::ActionTimeline* timeline = engine::LayoutReader::createTimeline(kLayout)) {
            hint->runAction(timeline);
            timeline->play(loops[i], true);
        }
        // The hints point at the arrows: a tap on one takes the room the way it points.
        hint->setTouchEnabled(true);
        hint->addTouchEventListener([this, i](engine::Ref*, Widget::TouchEventType type) {
            if (type == Widget::TouchEventType::ENDED) scrollByArrow(i == 0 ? -1 : 1);
        });
    }
}

void HallForm::placeTouchPanels() {
    if (Widget* window = getChildWidgetByName(root_, "Panel_Window")) {
        window->setTouchEnabled(true);
        window->addTouchEventListener([this, window](engine::Ref*, Widget::TouchEventType type) {
            if (type != Widget::TouchEventType::ENDED) return;
            SoundManage::instance()->playSound(kSoundTap);
            addParticleOnNode(kStarParticle, this, GTools::toWorldPoint(window), 6);
            if (NavMenuForm* nav = hallNavMenu()) nav->delayEnableBack(0.6f);
            delayExecute(this, 0.5f, [this] { onTouchModuleCallback(kWindowClean); });
        });
    }
    if (Widget* waiter = getChildWidgetByName(root_, "Panel_Waiter")) {
        waiter->setTouchEnabled(true);
        waiter->addTouchEventListener([this, waiter](engine::Ref*, Widget::TouchEventType type) {
            if (type != Widget::TouchEventType::ENDED) return;
            delayEnableWidget(waiter, 1);
            SoundManage::instance()->playSound(GTools::random(0, 2) ? kSoundWaiter2
                                                                    : kSoundWaiter1);
            addParticleOnNode(kStarParticle, this, GTools::toWorldPoint(waiter), 6);
        });
    }
}

// The waiter's picture only holds the place behind the bar; the animated waiter stands on its
// bottom middle.
void HallForm::addWaiter() {
    Widget* place = getChildWidgetByName(root_, "Img_Waiter");
    if (!place) return;
    auto* waiter = engine::SkeletonAnimation::createWithFile(kWaiterJson, kWaiterAtlas);
    // Returning before the picture is made transparent leaves the still waiter in view when the
    // skeleton can't be loaded.
    if (!waiter) return;
    // The animated waiter is a child of this picture. With cascading off, opacity 0 clears only
    // the picture; with it on, or with setVisible(false), the child would vanish too.
    place->setCascadeOpacityEnabled(false);
    place->setOpacity(0);
    waiter->setAnimation(0, "animation", true);
    waiter->setPosition(place->getContentSize().width / 2, 0);
    place->addChild(waiter);
}
