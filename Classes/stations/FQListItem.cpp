// An ingredient-list entry: its layout, the lock marks, and what a tap on it does.
#include "stations/FQListItem.h"

#include "Entity/ItemList.h"
#include "bridge/QuillSDK.h"
#include "bridge/SoundManage.h"
#include "data/Permission.h"
#include "engine/anim/LayoutReader.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "frame/Form.h"
#include "frame/UIManager.h"
#include "hall/NavMenuForm.h"
#include "rewards/UnlockItemForm.h"

using engine::ui::Widget;

namespace {
// Builds one list entry and decides, from the decoration's lock and the player's permissions,
// which lock mark it shows and what a tap does. A touch goes through onTouchItemCallBack, which
// tells a tap from a scroll, to onClickedItemCallBack, which calls the station back or starts an
// unlock. fresh and onClickedItemCallBack walk through the same lock cases separately, so a change
// to one has to be matched in the other. The marks are not updated by an unlock itself; fresh has
// to run again for that.
constexpr int kLockFree = 0, kLockVideo = 1, kLockCoins = 2;

bool isDecorationKind(int kind) {
    return kind == EItemType_Vertical || kind == EItemType_Horizontal;
}

void showIf(Widget* widget, bool visible) {
    if (widget) widget->setVisible(visible);
}

void showPicture(Widget* widget, const std::string& file) {
    if (auto* image = Form::ownSizeImage(widget)) image->loadTexture(file);
}
}  // namespace

FQListItem* FQListItem::create(int kind, int type, int id, Callback callback) {
    auto* item = new FQListItem();
    // Until autorelease below, nothing else owns the item, so a failed start deletes it here and
    // the caller gets null.
    if (!item->Widget::init() || !item->initWithFile(kind, type, id, std::move(callback))) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool FQListItem::initWithFile(int kind, int type, int id, Callback callback) {
    itemType_ = kind;
    fType_ = type;
    fId_ = id;
    callback_ = std::move(callback);
    node_ = engine::LayoutReader::createNode(kLayout);
    if (!node_) return false;
    addChild(node_);
    // The layout holds a tile for each kind; the one for the other kind is hidden, and only the
    // chosen one takes touches.
    const bool horizontal = kind == EItemType_Horizontal;
    background_ =
        Form::getChildWidgetByName(node_, horizontal ? "Panel_Itembg_2" : "Panel_Itembg_1");
    showIf(Form::getChildWidgetByName(node_, horizontal ? "Panel_Itembg_1" : "Panel_Itembg_2"),
           false);
    if (!background_) {
        engine::log("FQListItem: %s has no widget %s", kLayout,
                    horizontal ? "Panel_Itembg_2" : "Panel_Itembg_1");
        return false;
    }
    // The tile is required and its absence fails the creation, while the pictures and marks looked
    // up below may be missing, as their users check for null.
    background_->setVisible(true);
    background_->setTouchEnabled(true);
    background_->setSwallowTouches(false);  // the list scrolls under a finger that starts here
    background_->addTouchEventListener(
        [this](engine::Ref* sender, TouchEventType touch) { onTouchItemCallBack(sender, touch); });
    singleSel_ = Form::getChildWidgetByName(node_, "Img_SingleSel");
    itemBg_ = Form::getChildWidgetByName(node_, "Img_Itembg");
    icon_ = Form::getChildWidgetByName(node_, "Img_Icon");
    selected_ = Form::getChildWidgetByName(node_, "Img_Selected");
    coinLock_ = Form::getChildWidgetByName(node_, "Img_CoinLock");
    videoLock_ = Form::getChildWidgetByName(node_, "Img_VideoLock");
    showIf(singleSel_, false);
    showIf(itemBg_, false);
    if (icon_) icon_->ignoreContentAdaptWithSize(true);
    showIf(selected_, isSelected_);
    showLockMarks(false, false);
    setContentSize(background_->getContentSize());
    if (const Decoration* record = decoration()) setName(record->key);  // scripts tap it by key
    fresh();
    return true;
}

const Decoration* FQListItem::decoration() const {
    if (!isDecorationKind(itemType_)) return nullptr;
    // Ids count from 1 and the lookup from 0, so id 3 reads index 2.
    return ItemList::getInstance()->getDecorationByTypeAndIndex(fType_, fId_ - 1);
}

FQListItem::Lock FQListItem::lock() const {
    const Decoration* record = decoration();
    // An entry without a record gets kind 0, which also means free, so callers have to test for
    // the empty key before they look at the kind.
    if (!record) return {};
    return {record->isLock, record->key};
}

void FQListItem::showLockMarks(bool coin, bool video) {
    showIf(coinLock_, coin);
    showIf(videoLock_, video);
}

void FQListItem::fresh(engine::Ref* /*object*/) {
    // Only horizontal entries swap in the donut frame and show itemBg_; vertical ones keep the
    // layout's own frame and the hidden background from initWithFile.
    if (itemType_ == EItemType_Horizontal) {
        showPicture(singleSel_, kDonutFrame);
        showIf(itemBg_, true);
    }
    if (const Decoration* record = decoration(); record && !record->pics.empty()) {
        showPicture(icon_, record->pics.front());
    }
    const Lock current = lock();
    // Without a key there is no permission to ask about, and the marks stay as they were.
    if (current.key.empty()) return;
    const Permission* permission = Permission::getInstance();
    const bool unlocked = permission->getItemPermission(current.key);
    if (current.kind == kLockCoins) {
        showLockMarks(!unlocked, false);
    } else if (current.kind == kLockVideo) {
        // A video lock opens in two ways, by the item permission or by the video unlock; either
        // one clears both marks.
        if (unlocked || permission->isVideoUnlock(current.key)) {
            showLockMarks(false, false);
        } else {
            const bool video = QuillSDK::instance()->canPlayVideo();
            // Exactly one mark shows: the video mark when a video can play, otherwise the coin
            // mark, because a tap then opens the unlock screen instead.
            showLockMarks(!video, video);
        }
    } else {
        showLockMarks(false, false);
    }
}

void FQListItem::setSingleSelected(bool selected) {
    // setIsSelected changes the flag alone; this method keeps flag and frame in step.
    isSelected_ = selected;
    showIf(singleSel_, selected);
}

// A cancel (the list took the finger over, or it was released off the tile) counts as well,
// by the same distance rule: a finger that barely moved still means a tap.
void FQListItem::onTouchItemCallBack(engine::Ref* /*sender*/, TouchEventType type) {
    if (type == TouchEventType::BEGAN) {
        // Taps must be enabled both when the finger goes down and when it lifts, so a press that
        // begins before the list starts moving or is still held when it stops does not count.
        touchArmed_ = isClick_;
        if (touchArmed_) touchBegan_ = background_->getTouchBeganPosition();
        return;
    }
    if (type == TouchEventType::MOVED) return;
    const bool armed = touchArmed_;
    // Disarming before the tap is handled lets each press lead to one tap at most.
    touchArmed_ = false;
    if (!armed || !isClick_) return;
    // From (10, 10) to (12, 12) is about 2.8 points and still a tap; to (13, 12) is about 3.6 and
    // a scroll. Exactly 3 counts as a tap.
    if (background_->getTouchEndPosition().distance(touchBegan_) <= kTapSlop) {
        onClickedItemCallBack();
    }
}

void FQListItem::onClickedItemCallBack() {
    // The sound comes before the lock check, so locked entries answer a tap audibly too.
    SoundManage::instance()->playSound(RES_SOUND_BUTTON);
    const Lock current = lock();
    if (current.key.empty()) return;
    const Permission* permission = Permission::getInstance();
    const bool unlocked = permission->getItemPermission(current.key);
    if (current.kind == kLockCoins) {
        unlocked ? callBack() : openUnlockForm();
    } else if (current.kind == kLockVideo) {
        if (unlocked || permission->isVideoUnlock(current.key)) {
            callBack();
        } else if (!QuillSDK::instance()->canPlayVideo()) {
            openUnlockForm();
        } else if (parentForm_) {
            // The video needs a station set through setParentForm; for an entry without one, the
            // tap ends with the sound.
            playUnlockVideo(current.key);
        }
    } else if (current.kind == kLockFree) {
        callBack();
    }
}

void FQListItem::callBack() {
    if (!callback_) return;
    const Callback callback = callback_;  // the station may replace the list's items
    // The extra reference keeps this entry, and the pointer handed to the callback, alive until
    // the callback returns, even if the list drops the entry meanwhile.
    const engine::RefPtr<FQListItem> keep(this);
    callback(this);
}

void FQListItem::openUnlockForm() {
    UnlockItemForm* form = UnlockItemForm::createInst();
    if (!form) return;
    // Kind, type and id together name the decoration, and the form gets all three before it is
    // shown.
    form->setItemType(itemType_);
    form->setFType(fType_);
    form->setFId(fId_);
    form->show();
}

// The menu bar hears the video's reward and unlocks the key it was given.
void FQListItem::playUnlockVideo(const std::string& key) {
    QuillSDK::instance()->showAD(kUnlockVideoAd);
    if (auto* menu = UIManager::instance()->find<NavMenuForm>(WINDOW_ID_NAV_MENU))
        menu->setPreVedioKey(key);
}
