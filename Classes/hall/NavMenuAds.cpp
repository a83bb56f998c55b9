// The ad panel (a gift box that springs up every few minutes when a rewarded video is ready), and
// the menu bar's answer to a banner refresh: the banner timing it shares with the title.
#include "bridge/QuillSDK.h"
#include "bridge/SoundManage.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Actions.h"
#include "engine/ui/Widget.h"
#include "frame/GTools.h"
#include "hall/NavMenuForm.h"

using engine::ui::Widget;

namespace {
constexpr const char* kSkeletonJson = "skeleton/ui/ui.json";
constexpr const char* kSkeletonAtlas = "skeleton/ui/ui.atlas";
constexpr int kGiftVideo = 18, kAdPause = 180;
constexpr float kAdCheckEvery = 2.0f;
constexpr float kAdBesideBack = 6;  // from the back button's edge to the panel's
}  // namespace

void NavMenuForm::showAdPanelWith(int place) {
    Widget* panel = widget("Panel_AdLayout");
    if (!panel) return;
    panel->setVisible(true);
    adPanelPlace_ = place;
    placeAdPanel();
    playAdRewardCheck();
}

// In the hall the panel keeps its place (the layout's, or the second one). A station fills the
// lower half of the window with its tools and the right edge with its list, so there the panel
// goes to the top row beside the back button, level with it, where no station puts anything the
// player works with.
void NavMenuForm::placeAdPanel() {
    Widget* panel = widget("Panel_AdLayout");
    if (!panel) return;
    Widget* game = widget("Panel_GameMenu");
    Widget* back = widget("Btn_Back");
    if (game && game->isVisible() && back) {
        const engine::Size box = panel->getContentSize();
        const engine::Vec2 anchor = panel->getAnchorPoint();
        const float backRight =
            back->getPositionX() + back->getContentSize().width * (1 - back->getAnchorPoint().x);
        const float left = backRight + kAdBesideBack;
        const float middle = back->getPositionY() +
                             back->getContentSize().height * (0.5f - back->getAnchorPoint().y);
        panel->setPosition({left + box.width * anchor.x, middle + box.height * (anchor.y - 0.5f)});
        return;
    }
    Widget* second = widget("Img_AdPos2");
    if (adPanelPlace_ == 1 && second) {
        panel->setPosition(second->getPosition());
    } else {
        panel->setPosition(getHomePosition(panel));
    }
}

void NavMenuForm::hideAdPanel() {
    hideSubWidgetByName(root_, "Panel_AdLayout");
}

void NavMenuForm::playAdRewardCheck() {
    Widget* block = widget("Panel_AdBlock");
    if (!block) return;
    block->setVisible(false);
    block->removeAllChildren();
    block->stopAllActions();
    block->setTouchEnabled(false);
    // The previous check is removed by its tag, so repeated calls leave one check running.
    // showAdBlock uses the block unchecked, which holds because no check starts without it.
    stopActionByTag(kAdCheckTag);
    auto* check = engine::RepeatForever::create(
        engine::Sequence::create({engine::CallFunc::create([this] { showAdBlock(); }),
                                  engine::DelayTime::create(kAdCheckEvery)}));
    check->setTag(kAdCheckTag);
    runAction(check);
}

void NavMenuForm::showAdBlock() {
    const int64_t now = GTools::currentMachineTime();
    if (now - lastAdShowTime_ < kAdPause) return;
    lastAdShowTime_ = now;
    Widget* block = widget("Panel_AdBlock");
    block->removeChildByTag(kSkeletonTag);
    bool gift = adMode_ == 0;
    if (gift && !QuillSDK::instance()->getIsShowInspiration(kGiftVideo)) {
        adMode_ = 1;
        gift = false;
    }
    block->setVisible(true);
    block->setTag(adMode_);
    adMode_ = adMode_ > 0 ? 0 : 1;
    auto* skeleton = engine::SkeletonAnimation::createWithFile(kSkeletonJson, kSkeletonAtlas, 1.0f);
    if (!skeleton) return;
    skeleton->setAnimation(0, gift ? "liwuhe_chuxian" : "xiaoyouxi_chuxian", false);
    skeleton->addAnimation(0, gift ? "liwuhe_stand" : "xiaoyouxi_stand", true, 0);
    skeleton->setEventListener(
        [block](int, const std::string& name, int, float, const std::string&) {
            if (name == "event") block->setTouchEnabled(true);
        });
    const engine::Size size = block->getContentSize();
    skeleton->setPosition(size.width / 2, size.height / 2);
    block->addChild(skeleton, 1, kSkeletonTag);
}

void NavMenuForm::onAdBlockTouched() {
    Widget* block = widget("Panel_AdBlock");
    delayEnableWidget(block, 0.5f);
    delayExecute(this, 0.2f, [this, block] {
        block->stopAllActions();
        // The tag is read here because adMode_ already holds the next turn. The video's coins are
        // credited in onAdIncentiveReward, not here.
        if (block->getTag() == 0) {
            QuillSDK::instance()->showAD(kGiftVideo);
        } else {
            startMiniGame();
        }
        // Hides and clears the block and restarts the check; lastAdShowTime_ is kept, so the pause
        // still counts from the last appearance.
        playAdRewardCheck();
    });
}

void NavMenuForm::onMiniGameIconTouched() {
    Widget* icon = widget("Img_MiniGame");
    delayEnableWidget(icon, 0.5f);
    delayExecute(this, 0.2f, [this] { startMiniGame(); });
}

// The café's music of the stations comes back when the player leaves the mini-games.
void NavMenuForm::startMiniGame() {
    playMiniGame(false, [] { SoundManage::instance()->playMusic(RES_MUSIC_STATION); });
}

// ---------------------------------------------------------------- banner

void NavMenuForm::onADFresh(const snack::BannerNotice& notice) {
    banner_.refresh(notice, widget("Panel_Action1"), widget("Panel_Action2"));
}
