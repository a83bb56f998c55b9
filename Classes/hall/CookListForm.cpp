#include "hall/CookListForm.h"

#include "Entity/ItemList.h"
#include "Entity/RoleList.h"
#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "engine/anim/LayoutReader.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/MenuItemImage.h"
#include "frame/GTools.h"
#include "frame/GameScene.h"
#include "frame/Notifications.h"
#include "hall/CookListRotateMenu.h"
#include "hall/RoleArmature.h"

using engine::ui::ImageView;
using engine::ui::Widget;

namespace {
constexpr const char* kLayout = "ui/UI_CookList.csb";
constexpr const char* kItemNormal = "imgs/cooklist/xuanzewupinkuang_0.png";
constexpr const char* kItemSelected = "imgs/cooklist/xuanzewupinkuang.png";
constexpr int kSoundOpen = 51, kSoundClose = 52, kSoundMatch = 512;
constexpr int kPopZ = 10;
constexpr float kRoleScale = 0.55f, kButtonLock = 0.5f;
// The slots are smaller than the icons, so the front slot's neighbours stay clear of it.
constexpr float kItemIconScale = 0.78f;

// Returned by reference, so setCustomerSource() can replace the one shared source. It starts out
// as cookListCustomerOfJob on first use.
CookListCustomerSource& customerSource() {
    static CookListCustomerSource source = cookListCustomerOfJob;
    return source;
}

// The arrows turn the carousel; they take turns glowing brighter so it seems to beckon both ways,
// and never fade out, so they always read as the buttons they are.
constexpr uint8_t kArrowDim = 150;
// One round takes four seconds: a fade, a second's rest, the fade back and another rest. The two
// arrows run it in opposite phase, so while one rests at 255 the other rests at 150. The caller
// must set the matching starting opacity.
engine::Action* beckon(bool startBright) {
    auto* first = engine::FadeTo::create(1, startBright ? kArrowDim : 255);
    auto* second = engine::FadeTo::create(1, startBright ? 255 : kArrowDim);
    return engine::RepeatForever::create(engine::Sequence::create(
        {first, engine::DelayTime::create(1), second, engine::DelayTime::create(1)}));
}

// The sound and the button's press effect belong to touch-down only; the listeners do the real
// work on ENDED, so a cancelled touch changes nothing.
void onPress(Form* form, Widget* button, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::BEGAN) return;
    SoundManage::instance()->playSound(RES_SOUND_BUTTON);
    form->ButtonAction(button);
}
}  // namespace

// A null source restores the default. The change reaches only forms built afterwards, as
// buildRoleInfo() asks the source a single time.
void CookListForm::setCustomerSource(CookListCustomerSource source) {
    customerSource() = source ? std::move(source) : CookListCustomerSource(cookListCustomerOfJob);
}

CookListForm::~CookListForm() {
    // The observer added in init() captures this form, so it must not outlive it.
    engine::NotificationCenter::instance().removeAllObservers(this);
}

bool CookListForm::init() {
    if (!Form::init()) return false;
    SoundManage::instance()->playSound(kSoundOpen);
    root_ = engine::LayoutReader::createNode(kLayout);
    if (!root_) return false;
    addChild(root_);
    GTools::layoutCenter(getChildWidgetByName(root_, "Img_Center"));
    // The cast gives null both for a missing widget and for one of another type, which is why each
    // later use of selIcon_ is guarded.
    selIcon_ = dynamic_cast<ImageView*>(getChildWidgetByName(root_, "Img_SelIcon"));
    if (selIcon_) {
        selIcon_->ignoreContentAdaptWithSize(true);
        selIcon_->setVisible(false);
        selIcon_->setScale(0.5f);
    }
    // The menu must exist before buildItems() fills it, and it is created even if the layout has
    // no list panel to hold it.
    menu_ = RotateMenu::create();
    if (Widget* list = getChildWidgetByName(root_, "Panel_ItemList")) {
        const engine::Size size = list->getContentSize();
        menu_->setPosition(0.5f * size.width * list->getScaleX(),
                           0.6f * size.height * list->getScaleY());
        list->addChild(menu_);
    }
    buildArrows();
    buildRoleInfo();
    buildButtons();
    showFormAction(root_, "Panel_Game", "Img_Center", 1.0f);
    buildItems();
    engine::NotificationCenter::instance().addObserver(
        this, ENotify_Refresh, [this](const std::any& object) { refresh(object); });
    return true;
}

void CookListForm::buildArrows() {
    // The second value is the number of places to turn, +1 for left and -1 for right. Its sign
    // also decides which arrow starts bright.
    const std::pair<const char*, int> arrows[] = {{"Btn_Left", 1}, {"Btn_Right", -1}};
    for (const auto& [name, steps] : arrows) {
        Widget* arrow = getChildWidgetByName(root_, name);
        if (!arrow) continue;
        arrow->setOpacity(steps > 0 ? 255 : kArrowDim);
        arrow->runAction(beckon(steps > 0));
        arrow->setTouchEnabled(true);
        arrow->addTouchEventListener(
            [this, steps = steps](engine::Ref*, Widget::TouchEventType type) {
                // A press only sounds; the carousel turns on release, and a cancelled touch leaves
                // it where it is.
                if (type == Widget::TouchEventType::BEGAN) {
                    SoundManage::instance()->playSound(RES_SOUND_BUTTON);
                } else if (type == Widget::TouchEventType::ENDED && menu_) {
                    menu_->turn(steps);
                }
            });
    }
}

void CookListForm::buildRoleInfo() {
    Widget* info = getChildWidgetByName(root_, "Panel_RoleInfo");
    // The dialog lies at 2, above the customer's copy, which is added at 1.
    GTools::setWidgetZOrder(info, "Img_Dialog", 2);
    targetIcon_ = dynamic_cast<ImageView*>(getChildWidgetByName(info, "Img_TargetIcon"));
    if (targetIcon_) {
        targetIcon_->ignoreContentAdaptWithSize(true);
        targetIcon_->setScale(0.6f);
    }
    flag_ = dynamic_cast<ImageView*>(getChildWidgetByName(info, "Img_Flag"));
    if (flag_) flag_->setVisible(false);
    // The customer is read once and kept. updateSelInfo() later compares against this copy, and a
    // missing customer leaves the panel without figure or wish.
    customer_ = customerSource()();
    if (!info || !customer_.present()) return;
    const Role* role = RoleList::getInstance()->getRoleByID(customer_.roleId);
    // An ID that the role table does not know only costs the figure; the wanted snack is still
    // shown below.
    if (RoleArmature* copy = role ? RoleArmature::create(role, kRoleScale) : nullptr) {
        const engine::Size size = info->getContentSize();
        copy->setPosition(0.5f * size.width * info->getScaleX(), 0);
        info->addChild(copy, 1);
    }
    const Snacks* wanted = ItemList::getInstance()->getSnacksByID(customer_.wantedSnack);
    if (customer_.wantedSnack < 1 || !wanted) return;
    if (targetIcon_) targetIcon_->loadTexture(wanted->icon);
    // The voice is the second entry of the list, so a role with fewer than two sounds stays
    // silent. Its number is copied, so the delayed call does not need the role.
    if (role && role->sounds.size() >= 2) {
        const int voice = role->sounds[1];
        delayExecute(info, 1.5f, [voice] { SoundManage::instance()->playSound(voice); });
    }
}

void CookListForm::buildButtons() {
    if (Widget* ok = getChildWidgetByName(root_, "Btn_Ok")) {
        ok->addTouchEventListener([this, ok](engine::Ref*, Widget::TouchEventType type) {
            onPress(this, ok, type);
            if (type != Widget::TouchEventType::ENDED) return;
            delayEnableWidget(ok, kButtonLock);
            onOk();
        });
    }
    if (Widget* close = getChildWidgetByName(root_, "Btn_Close")) {
        close->addTouchEventListener([this, close](engine::Ref*, Widget::TouchEventType type) {
            onPress(this, close, type);
            if (type != Widget::TouchEventType::ENDED) return;
            delayEnableWidget(close, kButtonLock);
            // The close waits 0.2 seconds as an action of the form. It passes false, so closing
            // this way does not run the callback.
            runAction(engine::Sequence::create(
                {engine::DelayTime::create(0.2f),
                 engine::CallFunc::create([this] { closeWithCallback(false); })}));
        });
        delayShowNode(close, 0.6f, FORM_SHOW_SPEED_NORMAL, false);
    }
}

void CookListForm::buildItems() {
    for (const Snacks& snack : ItemList::getInstance()->getAllSnacks()) {
        auto* item = engine::ui::MenuItemImage::create(kItemNormal, kItemSelected);
        if (!item) continue;
        // The tag is the link back from the menu: updateSelInfo() looks the snack up by the tag of
        // the current item.
        item->setTag(snack.id);
        // Lets the icon, a child of the frame, fade together with it.
        item->setCascadeOpacityEnabled(true);
        if (auto* icon = engine::Sprite::create(snack.icon)) {
            const engine::Size size = item->getContentSize();
            icon->setPosition(size.width / 2, size.height / 2);
            icon->setScale(kItemIconScale);
            item->addChild(icon);
        }
        menu_->addMenuItem(item);
    }
    // Set only after the items are in, so filling the menu cannot reach updateSelInfo(). Tags
    // below 1 stand for no snack and are ignored.
    menu_->setCallback([this] {
        if (menu_->getCurrentTag() >= 1) updateSelInfo();
    });
}

void CookListForm::updateSelInfo() {
    const Snacks* chosen = ItemList::getInstance()->getSnacksByID(menu_->getCurrentTag());
    // An ID without a snack hides the icon and leaves the recorded match and Player's snackType as
    // they were.
    if (!chosen) {
        if (selIcon_) selIcon_->setVisible(false);
        return;
    }
    if (selIcon_) {
        selIcon_->loadTexture(chosen->icon);
        selIcon_->setVisible(true);
    }
    if (customer_.wantedSnack < 1) return;
    const bool match = customer_.wantedSnack == chosen->id;
    // Recorded anew at every change, so the last choice counts: with snack 3 wanted, stopping at 3
    // records true and moving on to 5 records false again. The chosen snack is stored below
    // whether it matches or not.
    if (customer_.setGotWantedSnack) customer_.setGotWantedSnack(match);
    if (flag_) flag_->setVisible(match);
    if (match) SoundManage::instance()->playSound(kSoundMatch);
    Player::getInstance()->snackType = chosen->id;
}

void CookListForm::onOk() {
    // Ok does nothing while no snack is stored, and the list stays open.
    if (Player::getInstance()->snackType < 1) return;
    closeWithCallback(true);
}

void CookListForm::closeWithCallback(bool callCallback) {
    // Ok, the close button and closeForm() can all arrive while the closing animation runs. The
    // first call wins and settles whether the callback will run.
    if (closing_) return;
    closing_ = true;
    // The callback waits for the end of the closing action, and an unset one is skipped.
    closeFormAction(root_, true, "Panel_Game", "Img_Center", [this, callCallback](engine::Node*) {
        if (callCallback && callback_) callback_();
    });
}

void CookListForm::closeForm(const std::any& object) {
    SoundManage::instance()->playSound(kSoundClose);
    Form::closeForm(object);
    closeWithCallback(false);
}

void CookListForm::show() {
    showOverRunningScene(kPopZ);
}
