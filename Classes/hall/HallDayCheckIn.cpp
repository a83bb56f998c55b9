// The day's check-in and check-out: the time card swiped down into the time clock in the morning
// and after the day's last dish, the stamped times, and the day's end into the night.
#include "hall/HallDay.h"

#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "engine/anim/LayoutReader.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/TransitionFade.h"
#include "engine/ui/Text.h"
#include "frame/Form.h"
#include "frame/GTools.h"
#include "frame/UIGuideForm.h"
#include "hall/NavMenuForm.h"
#include "hall/NightSceneForm.h"

using engine::ui::Widget;
using TouchType = engine::ui::Widget::TouchEventType;

namespace {
constexpr const char* kCheckInLayout = "ui/UI_CheckIn.csb";
constexpr const char* kClockJson = "skeleton/checkin/dakaji.json";
constexpr const char* kClockAtlas = "skeleton/checkin/dakaji.atlas";
constexpr const char* kStarParticle = "animation/effect_wancheng_star.plist";
constexpr int kSoundNewDay = 502, kSoundPunch = 61, kSoundStamped = 64;
constexpr int kClockTag = 1000, kStarZ = 100;
constexpr float kSwipeDistance = 100, kCardTravel = 200, kCardMove = 1.0f;
constexpr float kStampWait = 1.5f, kCloseWait = 2.0f, kHintDelay = 1.0f;
constexpr float kNightDelay = 0.5f, kNightFade = 1.0f;
constexpr float kLastDishBlock = 3, kCloseDelay = 0.5f, kNewDayDelay = 1.5f;

engine::SkeletonAnimation* clockOf(engine::Node* popNode) {
    Widget* clock = Form::getChildWidgetByName(popNode, "Img_CheckIn");
    return clock ? dynamic_cast<engine::SkeletonAnimation*>(clock->getChildByTag(kClockTag))
                 : nullptr;
}

void setTime(engine::Node* popNode, const char* name, const std::string& time) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(Form::getChildWidgetByName(popNode, name))) {
        label->setString(time);
        label->setVisible(true);
    }
}
}  // namespace

HallDay::HallDay(const HallRoom& room, Hooks hooks) : room_(room), hooks_(std::move(hooks)) {}

void HallDay::start() {
    started_ = true;
    Player::getInstance()->reset();
    room_.form->delayExecute(room_.form, kNewDayDelay, [this] { newDayPrepare(); });
}

void HallDay::newDayPrepare() {
    started_ = true;
    SoundManage::instance()->playSound(kSoundNewDay);
    Player::getInstance()->reset();
    if (hooks_.newDay) hooks_.newDay();
    closingStarted_ = false;
    showCheckInLayer(false);
    if (NavMenuForm* nav = hallNavMenu()) nav->showNoneMenu();
}

void HallDay::showCheckInLayer(bool closing) {
    removePopNode();
    if (hooks_.faceDoor) hooks_.faceDoor(closing);
    if (NavMenuForm* nav = hallNavMenu()) nav->showNoneMenu();
    if (!showPopNode(kCheckInLayout)) {
        afterCheckIn(closing);  // no card to punch: the day goes on without it
        return;
    }
    if (Widget* card = Form::getChildWidgetByName(popNode_, "Img_CheckIn_Page")) {
        card->setTouchEnabled(true);
        Form::setHomePosition(card);
        card->addTouchEventListener([this, card, closing](engine::Ref*, TouchType type) {
            onTouchCheckInCard(card, type, closing);
        });
    }
    Form::hideSubWidgetByName(popNode_, "Label_CheckIn_Time");
    Form::hideSubWidgetByName(popNode_, "Label_CheckIn_Time_2");
    if (closing) setTime(popNode_, "Label_CheckIn_Time", openTime_);
    if (Widget* clock = Form::getChildWidgetByName(popNode_, "Img_CheckIn")) {
        clock->setCascadeOpacityEnabled(false);
        clock->setOpacity(0);
        if (auto* skeleton = engine::SkeletonAnimation::createWithFile(kClockJson, kClockAtlas)) {
            skeleton->setAnimation(0, "stand", true);
            clock->addChild(skeleton, 1, kClockTag);
        }
    }
    Form::runAfter(popNode_, kHintDelay, [this] {
        Widget* from = Form::getChildWidgetByName(popNode_, "Img_Dot1");
        Widget* to = Form::getChildWidgetByName(popNode_, "Img_Dot2");
        if (UIGuideForm* guide = hallGuideForm(); guide && from && to)
            guide->showSlideGuide(GTools::toWorldPoint(from), GTools::toWorldPoint(to));
    });
}

// Only a downward swipe of 100 or more punches the card; taps and short or upward moves don't.
void HallDay::onTouchCheckInCard(Widget* card, TouchType type, bool closing) {
    if (type != TouchType::MOVED) return;
    if (card->getTouchBeganPosition().y - card->getTouchMovePosition().y < kSwipeDistance) return;
    if (UIGuideForm* guide = hallGuideForm()) guide->hideTrack();
    SoundManage::instance()->playSound(kSoundPunch);
    card->setTouchEnabled(false);
    punchCard(card, closing);
}

// Down into the clock, the clock's punch, the times stamped, back up with a sparkle, and away.
void HallDay::punchCard(Widget* card, bool closing) {
    engine::Node* popNode = popNode_;
    auto punch = engine::CallFunc::create([popNode] {
        if (engine::SkeletonAnimation* clock = clockOf(popNode)) {
            clock->setAnimation(0, "animation", false);
            clock->addAnimation(0, "stand", true);
        }
        if (UIGuideForm* guide = hallGuideForm()) guide->hideTrack();
    });
    auto stamp = engine::CallFunc::create([this, closing] { stampCheckInCard(closing); });
    auto sparkle = engine::CallFunc::create([this, card] {
        room_.form->addParticleOnNode(kStarParticle, card->getParent(), card->getPosition(),
                                      kStarZ);
        SoundManage::instance()->playSound(kSoundStamped);
    });
    auto close = engine::CallFunc::create(
        [this, closing] { closePopNode([this, closing] { afterCheckIn(closing); }); });
    card->runAction(
        engine::Sequence::create({engine::MoveBy::create(kCardMove, {0, -kCardTravel}), punch,
                                  engine::DelayTime::create(kStampWait), stamp,
                                  engine::MoveBy::create(kCardMove, {0, kCardTravel}), sparkle,
                                  engine::DelayTime::create(kCloseWait), close}));
}

// The morning stamps the opening time; the evening stamps it again beside the closing time.
void HallDay::stampCheckInCard(bool closing) {
    Form::hideSubWidgetByName(popNode_, "Label_CheckIn_Time");
    Form::hideSubWidgetByName(popNode_, "Label_CheckIn_Time_2");
    if (!closing) openTime_ = GTools::currentTime();
    setTime(popNode_, "Label_CheckIn_Time", openTime_);
    if (closing) setTime(popNode_, "Label_CheckIn_Time_2", GTools::currentTime());
}

void HallDay::afterCheckIn(bool closing) {
    if (closing) {
        showShopCloseAnimation();
        return;
    }
    if (UIGuideForm* guide = hallGuideForm()) guide->hideTrack();
    if (NavMenuForm* nav = hallNavMenu()) nav->showHallMenu();
    room_.setGuideType(1);
    if (hooks_.startCleaning) hooks_.startCleaning();
}

// The day's last dish is clean: the closing check-in.
void HallDay::startClosing() {
    if (closingStarted_) return;
    closingStarted_ = true;
    if (NavMenuForm* nav = hallNavMenu()) nav->showTouchEnabledDelay(kLastDishBlock);
    room_.form->delayExecute(room_.form, kCloseDelay, [this] { showCheckInLayer(true); });
}

void HallDay::finishOneDay() {
    mode_ = HALL_MODE_CLOSING;
    room_.form->delayExecute(room_.form, kNightDelay, [] {
        engine::Director::instance().replaceScene(
            engine::TransitionFade::create(kNightFade, NightScene::scene()));
    });
}

// ---------------------------------------------------------------- the pop-up host

engine::Node* HallDay::showPopNode(const char* layout) {
    Widget* host = Form::getChildWidgetByName(room_.root, "Panel_Pop");
    engine::Node* node = host ? engine::LayoutReader::createNode(layout) : nullptr;
    if (!node) {
        engine::log("hall: %s could not be shown", layout);
        return nullptr;
    }
    host->setVisible(true);
    host->addChild(node);
    popNode_ = node;
    if (Widget* centre = Form::getChildWidgetByName(node, "Img_Center")) {
        const engine::Size window = room_.form->getWindowSize();
        centre->setPosition(
            centre->getParent()->convertToNodeSpace({window.width / 2, window.height / 2}));
        centre->setScale(0);
        centre->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.1f, 1.05f), engine::ScaleTo::create(0.1f, 1.0f)}));
    }
    return node;
}

void HallDay::removePopNode() {
    if (!popNode_) return;
    popNode_->removeFromParentAndCleanup(true);
    popNode_ = nullptr;
}

// The pop-up's centre pops away; then the host is hidden and the pop-up goes.
void HallDay::closePopNode(std::function<void()> then) {
    engine::Node* node = popNode_;
    Widget* centre = node ? Form::getChildWidgetByName(node, "Img_Center") : nullptr;
    auto finish = [this, node, then = std::move(then)] {
        if (popNode_ == node) removePopNode();
        Form::hideSubWidgetByName(room_.root, "Panel_Pop");
        if (then) then();
    };
    if (!centre) return finish();
    Form::playCloseAnimation(centre, std::move(finish));
}
