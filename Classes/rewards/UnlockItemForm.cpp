// The unlock screen: layout and pop-in, the decoration's icon, price and name, buying with
// coins, and the close.
#include "rewards/UnlockItemForm.h"

#include <algorithm>
#include <cstdio>

#include "Entity/ItemList.h"
#include "Entity/MessageList.h"
#include "bridge/SoundManage.h"
#include "data/Permission.h"
#include "data/SaveManage.h"
#include "engine/anim/LayoutReader.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "frame/AlertDialog.h"
#include "frame/GTools.h"
#include "frame/GameScene.h"
#include "frame/Notifications.h"
#include "rewards/BuySuccessForm.h"
#include "stations/FQListItem.h"

using engine::ui::Widget;
using TouchType = engine::ui::Widget::TouchEventType;

namespace {

engine::ui::ImageView* sizedImage(engine::Node* root, const char* name) {
    return Form::ownSizeImage(Form::getChildWidgetByName(root, name));
}
}  // namespace

bool UnlockItemForm::init() {
    if (!Form::init()) return false;
    SoundManage::instance()->playSound(kSoundOpen);
    root_ = engine::LayoutReader::createNode(kLayout);
    if (!root_) return false;
    addChild(root_);
    GTools::autoLayoutNode(getChildWidgetByName(root_, "Panel_Center"), {kCenterLayout});
    sizedImage(root_, "Img_PriceBg");
    if (const Message* title = MessageList::getInstance()->getMessageByID(kTitleMessage)) {
        setChildText(root_, "Txt_Title", title->getMessageText());
    }
    setUpButton("Img_Buy", &UnlockItemForm::onBuy);
    setUpButton("Btn_Close", &UnlockItemForm::onClose);
    delayShowNode(getChildWidgetByName(root_, "Img_Buy"), kBuyPopIn, FORM_SHOW_SPEED_NORMAL, false);
    delayShowNode(getChildWidgetByName(root_, "Btn_Close"), kClosePopIn, FORM_SHOW_SPEED_NORMAL,
                  false);
    showFormAction(root_, "Panel_Game", "Panel_Center", 1.0f);
    return true;
}

void UnlockItemForm::onEnter() {
    Form::onEnter();
    // Done here and not in init(), where the three selection fields still hold 0 because the
    // setters can only be called once the form exists.
    updateUI();
}

void UnlockItemForm::show() {
    showOverRunningScene(kPopZ);
}

void UnlockItemForm::updateUI() {
    const bool decoration = itemType_ == EItemType_Vertical || itemType_ == EItemType_Horizontal;
    decoration_ = decoration
                      ? ItemList::getInstance()->getDecorationByTypeAndIndex(fType_, fId_ - 1)
                      : nullptr;
    if (!decoration_) return;
    engine::ui::ImageView* icon = sizedImage(root_, "Img_Icon");
    if (icon && !decoration_->pics.empty()) icon->loadTexture(decoration_->pics.front());
    char price[16];
    std::snprintf(price, sizeof price, "%d", decoration_->coin);
    setChildText(root_, "Label_Price", price);
    setChildText(root_, "Txt_ItemName", decoration_->getName());
}

// Press: the squash and the tap sound; release: the button rests for half a second and acts.
void UnlockItemForm::setUpButton(const char* name, void (UnlockItemForm::*action)()) {
    Widget* button = getChildWidgetByName(root_, name);
    if (!button) return;
    button->setTouchEnabled(true);
    button->addTouchEventListener([this, button, action](engine::Ref*, TouchType type) {
        if (type == TouchType::BEGAN) {
            ButtonAction(button);
            SoundManage::instance()->playSound(RES_SOUND_BUTTON);
        } else if (type == TouchType::ENDED) {
            // The lock of 0.5 s outlasts the 0.2 s delay in onClose(), so the close button cannot
            // be pressed again before its close has started.
            delayEnableWidget(button, kTapLock);
            (this->*action)();
        }
    });
}

// Once bought (or unlocked meanwhile by a video) a second press charges nothing: the screen
// is on its way out.
void UnlockItemForm::onBuy() {
    if (!decoration_ || decoration_->coin <= 0 || bought_ || closing_) return;
    SaveManage* save = SaveManage::instance();
    const int coins = save->getIntSave(SAVE_ID_INT_COIN, 0);
    // The exact price is enough: 100 coins buy a decoration for 100 and leave 0.
    if (coins < decoration_->coin) {
        AlertDialog* box = AlertDialog::createDialog(kNoCoinsMessage, false, [this](int answer) {
            // Only OK closes this screen too; any other answer leaves it open.
            if (answer == AlertDialog_OK) closeForm({});
        });
        if (box) box->show();
        return;
    }
    completeUnlock();
}

void UnlockItemForm::completeUnlock() {
    bought_ = true;
    SaveManage* save = SaveManage::instance();
    const int price = decoration_->coin;
    // Both sums stay within an int: a saved count damaged up (or down) near the limit stops
    // there instead of wrapping.
    save->setIntSave(
        SAVE_ID_INT_COIN_ADD_UP,
        std::max(0, SaveManage::boundedSum(save->getIntSave(SAVE_ID_INT_COIN_ADD_UP, 0), price)));
    save->setIntSave(
        SAVE_ID_INT_COIN,
        std::max(0, SaveManage::boundedSum(save->getIntSave(SAVE_ID_INT_COIN, 0), -price)));
    Permission::getInstance()->unlockItemPermission(decoration_->key);
    const std::string icon = decoration_->pics.empty() ? std::string() : decoration_->pics.front();
    const engine::RefPtr<UnlockItemForm> self(this);
    auto closed = [self](BuySuccessForm*) {
        engine::NotificationCenter::instance().post(ENotify_Refresh);
        self->closeForm({});
    };
    BuySuccessForm* popup = BuySuccessForm::create(icon, engine::ui::TextureResType::LOCAL,
                                                   kRewardIconScale, closed, 0);
    if (popup) {
        popup->show();
    } else {
        closed(nullptr);  // the coins are paid: the lists must still lose the lock
    }
}

void UnlockItemForm::onClose() {
    delayExecute(this, kCloseDelay, [this] { closeForm({}); });
}

void UnlockItemForm::closeForm(const std::any& object) {
    Form::closeForm(object);
    // The close button, the message box and the pop-up can each lead here; the sound and the
    // closing animation run for the first only.
    if (closing_) return;
    closing_ = true;
    SoundManage::instance()->playSound(kSoundClose);
    closeFormAction(root_, true, "Panel_Game", "Panel_Center");
}
