// Coins on the menu bar: the coin flight that credits each lump as its coin appears (so coins are
// never lost to an interrupted animation), the free-coin video timer and the rewards of videos
// and rating.
#include <cstdio>

#include "Entity/ItemList.h"
#include "Entity/MessageList.h"
#include "bridge/QuillSDK.h"
#include "bridge/SoundManage.h"
#include "data/Permission.h"
#include "data/SaveManage.h"
#include "engine/core/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "frame/GTools.h"
#include "frame/Notifications.h"
#include "hall/NavMenuForm.h"
#include "rewards/BuySuccessForm.h"

using engine::ui::Widget;

namespace {
// Credits coins and shows them arriving. An amount is split into lumps, and each flying coin saves
// its lump on appearing, then refreshes the board on landing. The free-coin button is driven by a
// saved time and a one-second timer that stops itself when the wait is over. Video and rating
// rewards are saved first and shown in a popup afterwards, so the popup never decides whether the
// player is paid.
constexpr const char* kFlyingCoin = "imgs/common/ui_common_9.png";
constexpr const char* kCoinIcon = "imgs/common/ui_common_icon0.png";
constexpr const char* kRateIcon = "imgs/common/ui_reward_5.png";
constexpr int kCoinZ = 10, kSoundCoin = 73, kFreeCoinWait = 180, kVideoCoins = 15;
constexpr int kRateCoins = 100, kNoVideoMessage = 36;
constexpr int kGiftVideo = 18, kFreeCoinVideo = 19, kRoundVideo = 21, kUnlockVideo = 22;

// The lump grows with the amount to keep the number of coins small: any amount below 1000 needs at
// most ten. From 1000 up the count grows again, so 25000 makes 25 coins.
int lumpSize(int coins) {
    if (coins <= 9) return 1;
    if (coins <= 99) return 10;
    if (coins < 1000) return 100;
    return 1000;
}

// The lumps add up exactly to the amount: 57 gives five tens and a 7, and 250 gives two hundreds
// and a 50. Zero or a negative amount gives no coins.
std::vector<int> lumpsOf(int coins) {
    if (coins <= 0) return {};
    const int size = lumpSize(coins);
    std::vector<int> lumps(static_cast<size_t>(coins / size), size);
    if (coins % size > 0) lumps.push_back(coins % size);
    return lumps;
}

void addCoins(int coins) {
    SaveManage::instance()->addCoins(coins);
}

int randomDraw() {
    // The mask clears the sign bit, so the remainders taken from the result are never negative.
    return static_cast<int>(engine::Random::next() & 0x7fffffff);
}
}  // namespace

void NavMenuForm::playAddCoinAnimation(engine::Vec2 start, int coins) {
    Widget* label = widget("Label_Coin");
    const std::vector<int> lumps = lumpsOf(coins);
    for (size_t i = 0; i < lumps.size(); ++i) {
        // Without its picture the coin still flies unseen, so the lump is still credited.
        engine::Sprite* coin = engine::Sprite::create(kFlyingCoin);
        if (!coin) coin = engine::Sprite::create();
        coin->setPosition(start);
        coin->setVisible(false);
        addChild(coin, kCoinZ);
        engine::Vec2 target = start;
        if (label) {
            // The coins are children of the form, so the label's position is taken through world
            // space into the form's own. Subtracting the scaled width aims to the left of the
            // label's anchor.
            target = convertToNodeSpace(
                label->convertToWorldSpaceAR({0, 0}) -
                engine::Vec2{label->getContentSize().width * label->getScaleX(), 0});
        }
        const int lump = lumps[i];
        // The hop goes 0 to 99 sideways and 71 to 130 down, with an arc height of 70 to 129, which
        // scatters the coins before they gather at the label.
        const engine::Vec2 hop{static_cast<float>(randomDraw() % 100),
                               static_cast<float>(randomDraw() % 60 - 130)};
        const float height = static_cast<float>(randomDraw() % 60 + 70);
        // Coins start 0.2 s apart, the first at 0.2 s and the third at 0.6 s. The lump is saved at
        // that moment and the coin lands 1.4 s later, so adding coins in coinArrived would pay
        // twice.
        coin->runAction(engine::Sequence::create(
            {engine::DelayTime::create(static_cast<float>(i + 1) * 0.2f), engine::Show::create(),
             engine::CallFunc::create([lump] { addCoins(lump); }),
             engine::JumpBy::create(0.2f, hop, height, 1), engine::DelayTime::create(0.2f),
             engine::Spawn::create(
                 {engine::MoveTo::create(1.0f, target), engine::ScaleTo::create(1.0f, 0.2f)}),
             engine::CallFunc::create([this, lump] { coinArrived(lump); }),
             engine::RemoveSelf::create()}));
    }
}

void NavMenuForm::coinArrived(int lump) {
    refresh({});
    if (auto* add = dynamic_cast<engine::ui::Text*>(widget("Label_AddCoin"))) {
        // The previous fade leaves the label small, transparent and hidden, and coins may land
        // just 0.2 s apart, so the old action is stopped and the whole look is set again.
        add->stopAllActions();
        add->setString("+" + std::to_string(lump));
        add->setScale(1.5f);
        add->setOpacity(255);
        add->setVisible(true);
        add->runAction(
            engine::Sequence::create({engine::Spawn::create({engine::ScaleTo::create(0.2f, 0.1f),
                                                             engine::FadeOut::create(0.2f)}),
                                      engine::Hide::create()}));
    }
    SoundManage::instance()->playSound(kSoundCoin);
}

// ---------------------------------------------------------------- free coins

void NavMenuForm::startFreeCoinTimer() {
    freeCoinTimerOn_ = true;
    schedule([this](float dt) { updateFreeCoin(dt); }, 1.0f, "free_coin");
}

void NavMenuForm::updateFreeCoin(float) {
    Widget* panel = widget("Panel_FreeCoin");
    Widget* button = getChildWidgetByName(panel, "Btn_FreeCoin");
    auto* time = dynamic_cast<engine::ui::Text*>(getChildWidgetByName(panel, "Txt_FreeTime"));
    Widget* shade = getChildWidgetByName(panel, "Img_FreeCoinSd");
    const int64_t last = SaveManage::instance()->getInt64Save(SAVE_ID_INT_FREE_COIN_LAST_TIME, 0);
    const int remaining = GTools::secondsLeft(last, kFreeCoinWait);
    bool usable = false;
    std::string text;
    if (remaining > 0) {
        text = GTools::intToTime(remaining);
    } else {
        if (freeCoinTimerOn_) unschedule("free_coin");
        freeCoinTimerOn_ = false;
        usable = QuillSDK::instance()->getIsShowInspiration(kFreeCoinVideo);
        if (!usable) {
            text = MessageList::textOf(kNoVideoMessage);
        }
    }
    if (time) time->setString(text);
    // Nothing to tell (the video is ready): the clock's pill goes, not left empty under the
    // button; the text itself stays on the bar, empty.
    if (Widget* pill = getChildWidgetByName(panel, "Img_FreeTimeBg"))
        pill->setVisible(!text.empty());
    if (shade) shade->setVisible(remaining == 0 && !usable);
    if (button) button->setEnabled(usable);
}

void NavMenuForm::onTouchFreeCoinCallback() {
    Widget* button = getChildWidgetByName(widget("Panel_FreeCoin"), "Btn_FreeCoin");
    if (button) button->setEnabled(false);
    QuillSDK::instance()->showAD(kFreeCoinVideo);
    SaveManage::instance()->setInt64Save(SAVE_ID_INT_FREE_COIN_LAST_TIME,
                                         GTools::currentMachineTime());
    startFreeCoinTimer();
    updateFreeCoin(0);
}

// ---------------------------------------------------------------- rewards

void NavMenuForm::showReward(const std::string& icon, float iconScale, int number) {
    auto closed = [](BuySuccessForm*) {
        engine::NotificationCenter::instance().post(ENotify_Refresh);
    };
    BuySuccessForm* popup =
        BuySuccessForm::create(icon, engine::ui::TextureResType::LOCAL, iconScale, closed, number);
    if (popup) {
        popup->show();
    } else {
        closed(nullptr);  // the coins are credited already; the board must still show them
    }
}

void NavMenuForm::onAdIncentiveReward(const std::any& object) {
    // The pointer form of any_cast gives null for an object of another type, so such a notice is
    // ignored, as is a placement with no record.
    const std::string* pos = std::any_cast<std::string>(&object);
    const AdItem* ad = pos ? ItemList::getInstance()->getAdByPos(*pos) : nullptr;
    if (!ad) return;
    if (ad->id == kGiftVideo || ad->id == kFreeCoinVideo) {
        addCoins(kVideoCoins);
        delayExecute(this, 0.2f, [this] { showReward(kCoinIcon, 1.0f, kVideoCoins); });
    } else if (ad->id == kRoundVideo) {
        // The wheel looks the record up again by its placement, so the placement goes on.
        engine::NotificationCenter::instance().post(ENotify_Round_Reward, ad->posId);
    } else if (ad->id == kUnlockVideo) {
        // The notice carries just the placement, so preVideoKey_ must already name the decoration
        // for which the video was requested.
        const Decoration* item = ItemList::getInstance()->getDecorationByKey(preVideoKey_);
        if (!item) return;
        Permission::getInstance()->setVideoUnlock(item->key);
        // Back stays locked for 0.2 s, past the popup's opening at 0.1 s, so the leave question
        // cannot slip in before it.
        delayEnableBack(0.2f);
        const std::string icon = item->pics.empty() ? std::string() : item->pics.front();
        delayExecute(this, 0.1f, [this, icon] { showReward(icon, 1.5f, 0); });
    }
}

void NavMenuForm::onRateGameReward(const std::any&) {
    delayExecute(this, 0.2f, [this] {
        SaveManage* save = SaveManage::instance();
        // The check sits inside the delayed step. Of two notices arriving within 0.2 s, the first
        // to run saves the flag and the second then stops here, so the coins are paid once.
        if (save->getBoolSave(SAVE_ID_BOOL_IS_RATE_OK, false)) return;
        addCoins(kRateCoins);
        save->setBoolSave(SAVE_ID_BOOL_IS_RATE_OK, true);
        hideRateEnter();
        showReward(kRateIcon, 1.0f, 0);  // its own picture: a coin amount would replace it
    });
}
