// The reward pop-up: layout, turning light, titles, icon or coin amount, the tap that closes it.
#include "rewards/BuySuccessForm.h"

#include <cstdio>

#include "Entity/MessageList.h"
#include "bridge/SoundManage.h"
#include "engine/anim/LayoutReader.h"
#include "engine/core/Actions.h"
#include "engine/core/ActionsRepeat.h"
#include "engine/core/ActionsTransform.h"
#include "engine/core/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "frame/GTools.h"
#include "frame/GameScene.h"

namespace {
constexpr const char* kLayout = "ui/UI_BuySuccess.csb";
constexpr const char* kCoinIcon = "imgs/common/ui_common_icon0.png";
constexpr int kBarTitleMessage = 28;
constexpr int kTitleMessage = 26;
constexpr int kCenterLayout = 5;
constexpr const char* kCueFont = "fonts/DejaVuSans-Bold.ttf";
constexpr float kCueSize = 28, kCueHeight = 0.1f;
}  // namespace

BuySuccessForm::BuySuccessForm(std::string icon, engine::ui::TextureResType resType,
                               float iconScale, CloseCallback callback, int number)
    : Form(WINDOW_ID_BUY_SUCCESS),
      icon_(std::move(icon)),
      resType_(resType),
      iconScale_(iconScale),
      callback_(std::move(callback)),
      number_(number) {}

BuySuccessForm* BuySuccessForm::create(const std::string& icon, engine::ui::TextureResType resType,
                                       float iconScale, CloseCallback callback, int number) {
    return makeForm<BuySuccessForm>(icon, resType, iconScale, std::move(callback), number);
}

bool BuySuccessForm::init() {
    if (!Form::init()) return false;
    root_ = engine::LayoutReader::createNode(kLayout);
    if (!root_) return false;
    addChild(root_);
    GTools::autoLayoutNode(getChildWidgetByName(root_, "Panel_Center"), {kCenterLayout});
    if (engine::ui::Widget* panel = getChildWidgetByName(root_, "Panel_Game")) {
        // The panel takes taps from the start; onTap itself drops those that come too early.
        panel->setTouchEnabled(true);
        panel->addClickEventListener([this](engine::Ref*) { onTap(); });
    }
    if (engine::ui::Widget* light = getChildWidgetByName(root_, "Img_Light")) {
        // One turn of 360 degrees takes kLightTurn seconds, so at 3 seconds the light moves 120
        // degrees a second.
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(kLightTurn, 360)));
    }
    showTitles();
    // The cue must exist before showIcon, which for a reward without an amount calls
    // becomeTouchable at once and would find cue_ null. showTitles also has to come first, because
    // showIcon may overwrite Txt_Title with the amount.
    addCue();
    showIcon();
    SoundManage::instance()->playSound(kSound);
    return true;
}

void BuySuccessForm::showTitles() {
    setChildText(root_, "Txt_BarTitle", MessageList::textOf(kBarTitleMessage));
    setChildText(root_, "Txt_Title", MessageList::textOf(kTitleMessage));
}

void BuySuccessForm::showIcon() {
    engine::ui::ImageView* icon = ownSizeImage(getChildWidgetByName(root_, "Img_Icon"));
    if (icon) {
        icon->loadTexture(icon_);
        icon->setScale(iconScale_);
    }
    engine::ui::Widget* amountBoard = getChildWidgetByName(root_, "Img_Title");
    if (number_ < 1) {
        if (amountBoard) amountBoard->setVisible(false);
        becomeTouchable();
        return;
    }
    if (amountBoard) amountBoard->setVisible(true);
    char amount[24];
    std::snprintf(amount, sizeof amount, "+%d", number_);
    setChildText(root_, "Txt_Title", amount);
    if (icon) {
        icon->loadTexture(kCoinIcon);
        icon->setScale(1.0f);
    }
    touchable_ = false;
    delayExecute(this, kCoinTouchLock, [this] { becomeTouchable(); });
}

// Near the bottom of the window, white with the dark outline of the game's titles, breathing.
void BuySuccessForm::addCue() {
    auto* cue = engine::ui::Text::create(MessageList::textOf(kCueMessage), kCueFont, kCueSize);
    if (!cue) return;
    cue->setName("Txt_TapToContinue");
    cue->setTextColor({255, 255, 255, 255});
    cue->enableOutline({92, 52, 30, 255}, 3);
    const engine::Size window = getWindowSize();
    cue->setPosition({window.width / 2, window.height * kCueHeight});
    cue->setVisible(false);
    addChild(cue, 1);
    cue_ = cue;
}

void BuySuccessForm::becomeTouchable() {
    touchable_ = true;
    // setIsTouch can allow a tap before the coin delay ends, so the form may already be closing
    // here; the cue then stays hidden.
    if (!cue_ || closing_) return;
    cue_->setVisible(true);
    cue_->setOpacity(0);
    // Fades in over 0.3 seconds, then swings between opacity 255 and 130 in cycles of 1.6 seconds.
    // The endless part is started by a callback as it has no end for the outer sequence to wait
    // for.
    cue_->runAction(engine::Sequence::create(
        {engine::FadeIn::create(0.3f), engine::CallFunc::create([this] {
             cue_->runAction(engine::RepeatForever::create(engine::Sequence::create(
                 {engine::FadeTo::create(0.8f, 130), engine::FadeTo::create(0.8f, 255)})));
         })}));
}

void BuySuccessForm::show() {
    showOverRunningScene(kPopZ);
}

void BuySuccessForm::onTap() {
    if (!touchable_ || closing_) return;
    // Set before the close action starts, so a second tap during the animation cannot run the
    // callback twice.
    closing_ = true;
    if (cue_) cue_->setVisible(false);
    closeFormAction(root_, true, "Panel_Game", "Panel_Center", [this](engine::Node*) {
        if (callback_) callback_(this);
    });
}
