// The title's touches: the start sign, the sound switch, the daily gift and the mini-game entry.
#include "Entity/ItemList.h"
#include "bridge/QuillSDK.h"
#include "bridge/SoundManage.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Director.h"
#include "frame/GTools.h"
#include "frame/GameScene.h"
#include "frame/UIManager.h"
#include "hall/HomeForm.h"
#include "rewards/LoginRewardForm.h"

using engine::ui::Widget;
using TouchType = engine::ui::Widget::TouchEventType;

namespace {
// Wires the title's touch widgets and turns their releases into delayed actions. The set-up
// methods look widgets up by name and attach listeners. In the sound, gift and mini-game
// listeners, touch-down gives feedback and release acts. The two sound buttons share one state,
// kept in SoundManage, and are redrawn from it after a change. The login calendar can open by
// itself or from the gift, and both ways end in showLoginRewardForm.
constexpr int kTopRight[] = {1, 4};
constexpr float kTapLock = 0.5f;
constexpr float kMiniGameDelay = 0.2f;
}  // namespace

// The touch area is switched off for kStartDelay, the same wait that precedes startGame, so a
// second tap cannot queue another scene change while the sign plays its start animation.
void HomeForm::onStartTouch(TouchType type) {
    if (type != TouchType::ENDED) return;
    Widget* area = widget("Panel_2");
    SoundManage::instance()->playSound(kSoundStart);
    if (area) {
        area->setTouchEnabled(false);
        delayExecute(area, kStartDelay, [area] { area->setTouchEnabled(true); });
    }
    if (startSign_) startSign_->setAnimation(0, "start", false);
    delayExecute(this, kStartDelay, [this] { startGame(); });
}

void HomeForm::startGame() {
    engine::Director::instance().replaceScene(GameScene::scene());
}

// Either button may be absent from the layout. The callbacks use soundOn_ and soundOff_ unchecked
// because a listener is attached only to a button that was found. The refresh comes last, so one
// button of the pair is left showing.
void HomeForm::setUpSoundButtons() {
    soundOn_ = widget("Btn_SoundOn");
    soundOff_ = widget("Btn_SoundOff");
    for (Widget* button : {soundOn_, soundOff_}) {
        if (!button) continue;
        GTools::autoLayoutNode(button, {kTopRight[0], kTopRight[1]});
    }
    if (soundOn_) {
        soundOn_->addTouchEventListener(
            [this](engine::Ref* sender, TouchType type) { onClickSoundOnCallback(sender, type); });
    }
    if (soundOff_) {
        soundOff_->addTouchEventListener(
            [this](engine::Ref* sender, TouchType type) { onClickSoundOffCallback(sender, type); });
    }
    GTools::autoLayoutNode(widget("Txt_Tip"), {1});
    GTools::autoLayoutNode(widget("Img_Tip_Board"), {1});
    refreshSoundButtons();
}

void HomeForm::refreshSoundButtons() {
    const bool on = SoundManage::instance()->isSoundOn();
    if (soundOn_) soundOn_->setVisible(on);
    if (soundOff_) soundOff_->setVisible(!on);
}

// Btn_SoundOn is the button shown while sound is on, so releasing it turns the sound off and
// brings up its counterpart.
void HomeForm::onClickSoundOnCallback(engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) {
        SoundManage::instance()->playSound(RES_SOUND_BUTTON);
        ButtonAction(soundOn_);
    } else if (type == TouchType::ENDED) {
        soundOn_->setScale(1.0f);
        SoundManage::instance()->setSoundOn(false);
        refreshSoundButtons();
    }
}

void HomeForm::onClickSoundOffCallback(engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) {
        SoundManage::instance()->playSound(RES_SOUND_BUTTON);
        ButtonAction(soundOff_);
    } else if (type == TouchType::ENDED) {
        soundOff_->setScale(1.0f);
        // The scene number is set before the sound comes on, so it is already in place at that
        // moment. The title passes 0 here, while the menu bar's setSoundSwitch passes 1.
        SoundManage::instance()->setDefaultScene(0);
        SoundManage::instance()->setSoundOn(true);
        refreshSoundButtons();
    }
}

// The mini-game entry; the title's music comes back when the player leaves the mini-games.
void HomeForm::setUpMiniGame() {
    Widget* entry = widget("Img_MiniGame");
    if (!entry) return;
    entry->setTouchEnabled(true);
    entry->setVisible(QuillSDK::instance()->getIsMiniGame());
    entry->addTouchEventListener([this, entry](engine::Ref*, TouchType type) {
        if (type == TouchType::BEGAN) {
            SoundManage::instance()->playSound(RES_SOUND_BUTTON);
            ButtonAction(entry);
        } else if (type == TouchType::ENDED) {
            delayEnableWidget(entry, kTapLock);
            // The mini-game starts 0.2 s after release, inside the 0.5 s given to
            // delayEnableWidget. The closure for the return captures nothing, so it does not
            // depend on this form still existing.
            runAfter(this, kMiniGameDelay, [this] {
                playMiniGame(false, [] { SoundManage::instance()->playMusic(RES_MUSIC_TITLE); });
            });
        }
    });
}

void HomeForm::setUpLoginReward() {
    Widget* gift = widget("Img_LoginReward");
    if (!gift) return;
    gift->setTouchEnabled(true);
    GTools::autoLayoutNode(gift, {3});
    gift->addTouchEventListener([this, gift](engine::Ref*, TouchType type) {
        if (type == TouchType::BEGAN) {
            SoundManage::instance()->playSound(kSoundStart);
            ButtonAction(gift);
        } else if (type == TouchType::ENDED) {
            delayEnableWidget(gift, kTapLock);
            showLoginRewardForm();
        }
    });
    const bool waiting = ItemList::getInstance()->isLoginRewardAvailable();
    if (Widget* dot = getChildWidgetByName(gift, "Img_RedDot")) dot->setVisible(waiting);
    // Coming back from the café, a calendar closed unclaimed waits for a tap on the gift.
    if (!waiting || loginRewardOffered_) return;
    // The flag is set before the delayed opening. With a reward waiting, the first set-up opens
    // the calendar after kLoginRewardDelay; a later one that finds the flag set shows just the red
    // dot.
    loginRewardOffered_ = true;
    delayExecute(this, kLoginRewardDelay, [this] { showLoginRewardForm(); });
}

// One calendar at a time: a tap on the gift just before it opens by itself opens only one.
void HomeForm::showLoginRewardForm() {
    if (UIManager::instance()->find<LoginRewardForm>(LoginRewardForm::kWindow)) return;
    LoginRewardForm* form = LoginRewardForm::createInst();
    if (!form) return;
    form->setIsGamePlaying(false);
    // The callback is given before show(). Closing without a claim keeps the red dot; after a
    // claim the gift is looked up again by name, not held from earlier.
    form->setSubWindowCallback([this](bool claimed) {
        if (!claimed) return;
        if (Widget* gift = widget("Img_LoginReward")) hideSubWidgetByName(gift, "Img_RedDot");
    });
    form->show();
}
