// The café's side of the mini-game package: what the café installs in the package's hooks, and
// what it does with the result when the player leaves the package. Kept with the rewards,
// since a win ends in the reward pop-up, which lies above the form base in the game's layers.
#include "bridge/QuillSDK.h"
#include "bridge/SoundManage.h"
#include "data/SaveManage.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "frame/Form.h"
#include "frame/GTools.h"
#include "frame/Notifications.h"
#include "minigames/MiniGTools.h"
#include "minigames/MiniGame.h"
#include "rewards/BuySuccessForm.h"

namespace {

constexpr int kWinCoins = 50;
constexpr float kAfterLeaving = 0.1f;
constexpr int kAdPop = 24, kAdLost = 11, kAdWon = 12;
constexpr const char* kCoinIcon = "imgs/common/ui_common_icon0.png";

void installHooks(bool adOnLeave) {
    MiniHooks& hooks = MiniGTools::getInstance()->hooks();
    hooks = {};
    hooks.isSoundEnabled = [] { return SoundManage::instance()->isSoundOn(); };
    hooks.isShowAdLeaveGame = [adOnLeave] { return adOnLeave; };
    hooks.isNativeAdLoaded = [] { return false; };
    hooks.isRejectPopAndNative = [] { return false; };
    hooks.isShowRandomPopAvailable = [] { return GTools::canShowRandomPopAd(); };
    hooks.showNativeAd = [](const engine::Rect& rect) { GTools::showNativeWithRect(rect, true); };
    hooks.showLoadingNativeAd = [] {};
    hooks.hideNativeAd = [] {};
    hooks.showPop1 = [] { QuillSDK::instance()->showAD(kAdPop); };
    hooks.showPop2 = [] {};
    hooks.confirmPop2 = [] { GTools::getInstance()->endRandomPopAd(); };
    hooks.showNormalPopAd = [] {};
    hooks.hidePopAd = [] { QuillSDK::instance()->exitAD(); };
    // The banner hooks stay empty: the café shows no banner over the package.
    MiniGTools::getInstance()->setGameIndexCallback([](int) {});
}

void showWinReward(Form* form) {
    BuySuccessForm* popup = BuySuccessForm::create(
        kCoinIcon, engine::ui::TextureResType::LOCAL, 1.0f,
        [](BuySuccessForm*) { engine::NotificationCenter::instance().post(ENotify_Refresh); },
        kWinCoins);
    if (popup) form->addChild(popup, BuySuccessForm::kPopZ);
}

}  // namespace

void Form::playMiniGame(bool adOnLeave, std::function<void()> done) {
    installHooks(adOnLeave);
    SoundManage::instance()->stopMusic();
    SoundManage::instance()->stopSound();
    engine::Director::instance().pushScene(MiniGame::loadMiniGame(true));
    MiniGTools::getInstance()->SetResultCallback([this, done = std::move(done)](int code) {
        if (code == MiniGTools::kResultWon) {
            SaveManage::instance()->addCoins(kWinCoins);
            runAfter(this, kAfterLeaving, [this] {
                showWinReward(this);
                QuillSDK::instance()->showAD(kAdWon);
            });
        } else {
            QuillSDK::instance()->showAD(kAdLost);
        }
        runAfter(this, kAfterLeaving, [done] {
            if (done) done();
        });
    });
}
