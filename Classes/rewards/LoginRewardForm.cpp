// The login reward's pop-up: opening, its two buttons, the claim and the close.
#include "rewards/LoginRewardForm.h"

#include <algorithm>

#include "Entity/ItemList.h"
#include "Entity/MessageList.h"
#include "bridge/QuillSDK.h"
#include "bridge/SoundManage.h"
#include "data/Permission.h"
#include "data/SaveManage.h"
#include "engine/anim/LayoutReader.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "frame/GTools.h"
#include "frame/GameScene.h"
#include "frame/Notifications.h"
#include "rewards/BuySuccessForm.h"

using engine::ui::Widget;
using TouchType = engine::ui::Widget::TouchEventType;

namespace {
// Shows the login calendar, pays out the open day and closes. init reads the login day and the
// availability once from ItemList; buildDays turns them into cards and, if a day is open, into
// today_, which claim depends on. The buttons act through onTouchButton, which delays each action
// a little. A claim records the day, gives the reward, opens the reward pop-up and then closes the
// calendar. Once closing_ is set, claim and onClose return at their start.
constexpr const char* kLayout = "ui/UI_LoginReward.csb";
constexpr int kTitleMessage = 26;
constexpr engine::Color3B kGrey{150, 150, 150};
}  // namespace

LoginRewardForm::LoginRewardForm() : Form(kWindow) {
    engine::NotificationCenter::instance().addObserver(
        this, ENotify_Refresh, [this](const std::any& object) { refresh(object); });
}

LoginRewardForm::~LoginRewardForm() {
    // The observer's lambda holds this, so it must be gone before the form is, or the next
    // ENotify_Refresh would call into a destroyed object.
    engine::NotificationCenter::instance().removeObserver(this, ENotify_Refresh);
    // Runs while the form is being destroyed, so the callback must not use the form any more.
    if (callback_) callback_();
}

bool LoginRewardForm::init() {
    if (!Form::init()) return false;
    root_ = engine::LayoutReader::createNode(kLayout);
    if (!root_) return false;
    addChild(root_);
    GTools::layoutCenter(getChildWidgetByName(root_, "Img_Center"));
    if (auto* title = findWidget<engine::ui::Text>(root_, "Txt_Title")) {
        const Message* message = MessageList::getInstance()->getMessageByID(kTitleMessage);
        if (message) title->setString(message->getMessageText());
    }
    ItemList* items = ItemList::getInstance();
    const bool available = items->isLoginRewardAvailable();
    buildDays(claimedDays(), available);
    setUpButtons(available);
    showFormAction(root_, "Panel_Game", "Img_Center", 1.0f);
    return true;
}

int LoginRewardForm::claimedDays() {
    return std::clamp(ItemList::getInstance()->getLoginDay(), 0, kDays);
}

void LoginRewardForm::show() {
    showOverRunningScene(kPopZ);
}

void LoginRewardForm::setUpButtons(bool available) {
    if (Widget* get = getChildWidgetByName(root_, "Btn_Get")) {
        delayShowNode(get, kPopInDelay, 1, true);  // breathes once it has popped in
        get->setVisible(true);
        get->setEnabled(available);
        // The cascade makes the grey reach the button's children as well.
        if (!available) {
            get->setCascadeColorEnabled(true);
            get->setColor(kGrey);
        }
        onTouchButton(get, [this] { claim(); });
    }
    if (Widget* close = getChildWidgetByName(root_, "Btn_Close")) {
        delayShowNode(close, kPopInDelay, 1, false);
        onTouchButton(close, [this] { onClose(); });
    }
}

void LoginRewardForm::onTouchButton(engine::Node* node, std::function<void()> action) {
    auto* button = dynamic_cast<Widget*>(node);
    if (!button) return;
    button->addTouchEventListener([this, button, action](engine::Ref*, TouchType type) {
        if (type == TouchType::BEGAN) {
            ButtonAction(button);
            SoundManage::instance()->playSound(RES_SOUND_BUTTON);
        } else if (type == TouchType::ENDED) {
            // The lock of 0.5 seconds outlasts the action's delay of 0.2, so the action is due
            // before the button can be pressed again.
            delayEnableWidget(button, kTapLock);
            delayExecute(this, kActionDelay, action);
        }
    });
}

void LoginRewardForm::claim() {
    ItemList* items = ItemList::getInstance();
    const LoginRewardItem* reward = items->getLoginRewardByDay(today_);
    if (!reward || closing_) return;
    // Another calendar may have claimed this day since this one was built.
    if (!items->isLoginRewardAvailable() || claimedDays() + 1 != today_) return;
    ItemList::getInstance()->saveLastLoginTime(today_, GTools::currentMachineTime());
    giveReward(*reward);
    if (getSubWindowCallback()) getSubWindowCallback()(true);
    BuySuccessForm* popup = BuySuccessForm::create(
        reward->icon, engine::ui::TextureResType::LOCAL, kRewardIconScale,
        [](BuySuccessForm*) { engine::NotificationCenter::instance().post(ENotify_Refresh); },
        reward->count);
    if (popup) popup->show();
    delayExecute(this, kActionDelay, [this] {
        closing_ = true;
        closeFormAction(root_, true, "Panel_Game", "Img_Center");
    });
}

void LoginRewardForm::giveReward(const LoginRewardItem& reward) {
    if (reward.bonusType != 0) {
        const Decoration* decoration = ItemList::getInstance()->getDecorationByTypeAndIndex(
            reward.bonusType, reward.bonusId - 1);
        if (decoration) Permission::getInstance()->unlockItemPermission(decoration->key);
        return;
    }
    SaveManage::instance()->addCoins(reward.count);
}

void LoginRewardForm::onClose() {
    if (closing_) return;
    closing_ = true;
    // The advertisement waits for the end of the close action, and its lambda captures nothing, so
    // it does not need the form to be alive.
    closeFormAction(root_, true, "Panel_Game", "Img_Center",
                    [](engine::Node*) { QuillSDK::instance()->showAD(kCloseAd); });
}

void LoginRewardForm::closeForm(const std::any& object) {
    Form::closeForm(object);
    // A close from elsewhere ends like the close button, advertisement included; if closing_ is
    // already set, this call adds nothing.
    onClose();
}
