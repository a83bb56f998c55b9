// The prize wheel's screen: its start button and limits, the reward of a watched video, the spin
// and the coins it brings.
#include "rewards/RoundCoinForm.h"

#include <algorithm>
#include <cstdio>

#include "Entity/ItemList.h"
#include "Entity/MessageList.h"
#include "bridge/QuillSDK.h"
#include "bridge/SoundManage.h"
#include "data/SaveManage.h"
#include "engine/anim/LayoutReader.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "frame/GTools.h"
#include "frame/GameScene.h"
#include "frame/LayoutTexts.h"
#include "frame/Notifications.h"
#include "frame/UIManager.h"
#include "rewards/BuySuccessForm.h"

using engine::ui::Widget;
using TouchType = engine::ui::Widget::TouchEventType;

namespace {
// Runs a wheel that pays coins for a watched video. Releasing the start button asks for the video;
// its reward arrives as a notification, which updates the saved count and time, draws a prize and
// starts the turn. From then until payment the prize sits in pendingPrize_, and the end of the
// turn, an early close, a second spin and the destructor all settle it through addCoins(), which
// zeroes it, so one spin pays once. Whether the button can be used is worked out again by fresh()
// and a once-a-second updateTime() from the saved state alone.
constexpr const char* kLayout = "ui/UI_Reward_Round.csb";
constexpr const char* kUpdateKey = "updateTime";
constexpr int kSpinTag = 110;

int today() {
    return GTools::currentDate()[1];
}

// Today's spins as saved, held to 0..10: a damaged count reads as the nearest the day can hold.
int spinsToday() {
    return std::clamp(SaveManage::instance()->getIntSave(SAVE_ID_INT_ROUND_VIEW_TIMES, 0), 0,
                      RoundCoinForm::kDailySpins);
}

// Listens for the wheel's video for the rest of the run once a wheel has been opened (only the
// wheel asks for that video).
const char kWithoutWheel = 0;

RoundCoinForm* liveWheel() {
    return UIManager::instance()->find<RoundCoinForm>(WINDOW_ID_ROUND_COIN);
}
}  // namespace

RoundCoinForm::RoundCoinForm() : Form(WINDOW_ID_ROUND_COIN) {
    auto& center = engine::NotificationCenter::instance();
    center.addObserver(this, ENotify_Round_Reward,
                       [this](const std::any& object) { onAdIncentiveReward(object); });
    center.addObserver(&kWithoutWheel, ENotify_Round_Reward, &RoundCoinForm::onRewardWithoutWheel);
}

RoundCoinForm::~RoundCoinForm() {
    engine::NotificationCenter::instance().removeObserver(this, ENotify_Round_Reward);
    payDue();  // a spin cut short still pays
    QuillSDK::instance()->showAD(kCloseAd);
}

bool RoundCoinForm::init() {
    if (!Form::init()) return false;
    root_ = engine::LayoutReader::createNode(kLayout);
    if (!root_) return false;
    snack::applyLayoutTexts(kLayout, root_);
    addChild(root_);
    GTools::layoutCenter(getChildWidgetByName(root_, "Panel_Center"));
    start_ = getChildWidgetByName(root_, "Btn_Start");
    shade_ = getChildWidgetByName(root_, "Img_Sd");
    info_ = findWidget<engine::ui::Text>(root_, "Txt_Info");
    times_ = findWidget<engine::ui::Text>(root_, "Txt_Times");
    wheel_ = getChildWidgetByName(root_, "Img_Bg");
    pointer_ = getChildWidgetByName(root_, "Img_Toward");
    if (!getChildWidgetByName(root_, "Panel_Info") || !start_ || !wheel_) return false;
    wheel_->setRotation(0);
    bindButtons();
    showFormAction(root_, "Panel_Game", "Panel_Center", 1.0f);
    fresh();
    return true;
}

void RoundCoinForm::show() {
    showOverRunningScene(kPopZ);
}

void RoundCoinForm::bindButtons() {
    if (Widget* close = getChildWidgetByName(root_, "Btn_Close")) {
        close->addTouchEventListener([this, close](engine::Ref*, TouchType type) {
            if (type == TouchType::BEGAN) {
                ButtonAction(close);
                SoundManage::instance()->playSound(RES_SOUND_BUTTON);
            } else if (type == TouchType::ENDED) {
                delayExecute(this, 0.2f, [this] { closeForm({}); });
            }
        });
    }
    start_->addTouchEventListener(
        [this](engine::Ref* sender, TouchType type) { onTouchRoundCallback(sender, type); });
}

void RoundCoinForm::closeForm(const std::any& object) {
    Form::closeForm(object);
    if (closing_) return;
    closing_ = true;
    // Closed while the wheel turns: the spin is paid for, so its prize comes now.
    grantPrize();
    closeFormAction(root_, true, "Panel_Game", "Panel_Center");
}

void RoundCoinForm::onTouchRoundCallback(engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) {
        ButtonAction(start_);
        SoundManage::instance()->playSound(kSpinSound);
    } else if (type == TouchType::ENDED || type == TouchType::CANCELED) {
        // Blocks a second request while the video is being fetched or shown; setStartUsable(true)
        // lifts the block.
        start_->setTouchEnabled(false);
        QuillSDK::instance()->showAD(kVideoPos);
    }
}

// ---------------------------------------------------------------- the start button's state

void RoundCoinForm::fresh() {
    SaveManage* save = SaveManage::instance();
    if (save->getBoolSave(SAVE_ID_BOOL_IS_FIRST_ROUND, true)) {
        if (QuillSDK::instance()->getIsShowInspiration(kVideoPos)) {
            setStartUsable(true);
        } else {
            showNoVideo();
        }
    } else {
        updating_ = true;
        unschedule(kUpdateKey);
        updateTime(0);
        if (updating_) schedule([this](float dt) { updateTime(dt); }, 1.0f, kUpdateKey);
    }
    showTimes(kDailySpins - spinsToday());
}

void RoundCoinForm::updateTime(float) {
    SaveManage* save = SaveManage::instance();
    startDayIfNew();
    if (spinsToday() >= kDailySpins) {
        stopUpdating();
        showTimes(0);
        setStartUsable(false);
        return;
    }
    const int wait =
        GTools::secondsLeft(save->getInt64Save(SAVE_ID_INT_ROUND_COIN_LAST_TIME, 0), kCoolDown);
    if (wait > 0) {
        setInfo(GTools::intToTime(wait));
        setStartUsable(false);
        return;
    }
    stopUpdating();
    if (QuillSDK::instance()->getIsShowInspiration(kVideoPos)) {
        setInfo("");
        setStartUsable(true);
    } else {
        showNoVideo();
    }
}

// The count is per day of the month, not per 24 hours.
void RoundCoinForm::startDayIfNew() {
    SaveManage* save = SaveManage::instance();
    if (save->getIntSave(SAVE_ID_INT_ROUND_VIEW_DAY, 0) == today()) return;
    save->setIntSave(SAVE_ID_INT_ROUND_VIEW_TIMES, 0);
    save->setIntSave(SAVE_ID_INT_ROUND_VIEW_DAY, today());
}

void RoundCoinForm::stopUpdating() {
    updating_ = false;
    unschedule(kUpdateKey);
}

// The shade lies over the button while it cannot be used.
void RoundCoinForm::setStartUsable(bool usable) {
    if (shade_) shade_->setVisible(!usable);
    start_->setTouchEnabled(usable);
}

void RoundCoinForm::setInfo(const std::string& text) {
    if (info_) info_->setString(text);
}

void RoundCoinForm::showTimes(int left) {
    if (!times_) return;
    char text[24];
    std::snprintf(text, sizeof text, "%d/%d", std::max(0, left), kDailySpins);
    times_->setString(text);
}

void RoundCoinForm::showNoVideo() {
    setInfo(MessageList::textOf(kNoVideoMessage));
    setStartUsable(false);
}

// ---------------------------------------------------------------- the spin

bool RoundCoinForm::isWheelVideo(const std::any& object) {
    const std::string* pos = std::any_cast<std::string>(&object);
    const AdItem* ad = pos ? ItemList::getInstance()->getAdByPos(*pos) : nullptr;
    return ad && ad->id == kVideoPos;
}

void RoundCoinForm::onAdIncentiveReward(const std::any& object) {
    if (closing_ || !isWheelVideo(object)) return;  // a closing wheel leaves it to the run's
    playRoundAnimation(countSpin());
}

void RoundCoinForm::onRewardWithoutWheel(const std::any& object) {
    RoundCoinForm* wheel = liveWheel();
    if ((wheel && !wheel->closing_) || !isWheelVideo(object)) return;
    countSpin();
    grantPrize();
}

int RoundCoinForm::countSpin() {
    // A spin made on a new day counts for that day, not for the day the count was last reset
    // (else the update right after it would wipe it).
    startDayIfNew();
    payDue();  // a spin cut short by this one still pays
    // The prize is saved as due before the spin is counted: a game ended in between has given
    // the prize (at the next start) rather than lost it.
    const int prize = prizeOfDraw(GTools::random(1, 100));
    SaveManage* save = SaveManage::instance();
    save->setCoinsDue(kSaveKeyRoundPrizeDue, prize);
    save->setBoolSave(SAVE_ID_BOOL_IS_FIRST_ROUND, false);
    save->setIntSave(SAVE_ID_INT_ROUND_VIEW_TIMES, std::min(kDailySpins, spinsToday() + 1));
    save->setInt64Save(SAVE_ID_INT_ROUND_COIN_LAST_TIME, GTools::currentMachineTime());
    return prize;
}

int RoundCoinForm::prizeOfDraw(int draw) {
    // The bounds are inclusive: 59 still gives 5 coins and 60 gives 15, while 95 to 100 leaves six
    // draws for the 60 coins.
    if (draw <= 59) return 5;
    if (draw <= 79) return 15;
    if (draw <= 94) return 30;
    return 60;
}

int RoundCoinForm::bandStart(int prize) {
    switch (prize) {
        case 5:
            return 1;
        case 15:
            return 181;
        case 30:
            return 89;
        case 60:
            return 269;
        // playRoundAnimation() then turns to 0, so the wheel stays still, yet the prize is paid
        // after the usual time.
        default:
            return -1;
    }
}

// The wheel turns to the prize's band; the prize, saved as due by countSpin, is paid when the
// wheel is at rest (or when the screen closes first), from the saved state, so the coins come
// once whatever happens in between.
void RoundCoinForm::playRoundAnimation(int prize) {
    wheel_->stopActionByTag(kSpinTag);
    wheel_->setRotation(0);
    const int start = bandStart(prize);
    const float target =
        start < 0 ? 0.0f
                  : static_cast<float>(GTools::random(start, 89) + 360 * GTools::random(10, 5));
    auto* spin = engine::Sequence::create(
        {engine::EaseElasticOut::create(engine::RotateTo::create(kSpinTime, target),
                                        kElasticPeriod),
         engine::DelayTime::create(kRestTime), engine::CallFunc::create([] { grantPrize(); })});
    spin->setTag(kSpinTag);
    wheel_->runAction(spin);
    fresh();  // the wait shows while the wheel turns
}

int RoundCoinForm::payDue() {
    return SaveManage::instance()->payCoinsDue(kSaveKeyRoundPrizeDue);
}

void RoundCoinForm::grantPrize() {
    const int prize = payDue();
    if (prize <= 0) return;  // paid already (closed mid-spin, or at a start after a quit)
    BuySuccessForm* popup = BuySuccessForm::create(
        kCoinIcon, engine::ui::TextureResType::LOCAL, 1.0f,
        [](BuySuccessForm*) { engine::NotificationCenter::instance().post(ENotify_Refresh); },
        prize);
    if (popup) popup->show();
}
