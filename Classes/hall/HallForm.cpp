// The hall's life: building the room from its layout, coming back from a station and the door.
// The day's phases are in HallFormDay.cpp (check-in), HallFormCleaning.cpp (the floor) and
// HallFormSigns.cpp (preparation and the shop signs). Customers are in HallFormCustomers.cpp,
// serving and paying in HallFormService.cpp, scrolling and hints in HallFormScroll.cpp.
#include "hall/HallForm.h"

#include <string>

#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "engine/anim/LayoutReader.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/ScrollView.h"
#include "frame/GameScene.h"
#include "frame/Notifications.h"
#include "hall/NavMenuForm.h"
#include "hall/RoleArmature.h"

using engine::ui::Widget;

namespace {
constexpr const char* kLayout = "ui/UI_Hall.csb";
constexpr int kSoundDoor = 65;
constexpr float kNewDayDelay = 1.5f;
constexpr float kOpenSignBackBlock = 1.2f, kOpenSignDelay = 1;
}  // namespace

HallForm::~HallForm() {
    engine::NotificationCenter::instance().removeAllObservers(this);
}

bool HallForm::init() {
    if (!Form::init()) return false;
    root_ = engine::LayoutReader::createNode(kLayout);
    if (!root_) return false;
    addChild(root_, 0);
    room_ = {this,
             root_,
             [this] { showGuide(); },
             [this] { cancelGuide(); },
             [this](int type) { guideType = type; },
             [this] { return guideType; },
             [this](engine::Node* node) { moveToScreenCenter(node); }};
    panelGame_ = getChildWidgetByName(root_, "Panel_Game");
    buildLayout();
    registerNotifications();
    return true;
}

void HallForm::registerNotifications() {
    auto& center = engine::NotificationCenter::instance();
    center.addObserver(this, ENotify_OpenDoor, [this](const std::any& o) { openDoorNotify(o); });
    center.addObserver(this, ENotify_CloseDoor, [this](const std::any& o) { closeDoorNotify(o); });
    center.addObserver(this, ENotify_ShowRoleGuid, [this](const std::any& o) { showGuide(o); });
    snack::observe<snack::ShowSnakeNotice>(this, [this](const auto& notice) { showSnake(notice); });
    snack::observe<snack::WindowCleanNotice>(
        this, [this](const auto& notice) { finishWindowClean(notice); });
}

void HallForm::onEnter() {
    Form::onEnter();
    if (!isDayStarted) {
        isDayStarted = true;
        Player::getInstance()->reset();
        delayExecute(this, kNewDayDelay, [this] { newDayPrepare(); });
        playDoor("aniCloseDoor0", false);
        return;
    }
    if (customers_) customers_->restore();
    if (hallMode == HALL_MODE_OPEN) {
        createHeros(0);
        startSpawning();
        isScrollFollowing = false;
        if (scrollView_) scrollView_->setTouchEnabled(true);
    }
    if (hallMode == HALL_MODE_PREPARING) {
        if (pendingTasks.empty()) {
            if (NavMenuForm* nav = hallNavMenu()) nav->delayEnableBack(kOpenSignBackBlock);
            delayExecute(this, kOpenSignDelay, [this] { showShopOpenAnimation(); });
        } else if (scrollView_) {
            scrollView_->setTouchEnabled(true);
        }
    }
    playDoor("aniCloseDoor0", false);
    placeScrollHints();
    if (hallMode == HALL_MODE_OPEN) {
        cancelGuide();
        delayExecute(this, 1, [this] { showGuide(); });
    }
}

void HallForm::startSpawning() {
    unschedule("HallForm::spawn");
    schedule([this](float dt) { createHeros(dt); }, kSpawnInterval, "HallForm::spawn");
}

void HallForm::openDoorNotify(const std::any& object) {
    (void)object;
    playDoor("aniOpenDoor", true);
}

void HallForm::closeDoorNotify(const std::any& object) {
    (void)object;
    playDoor("aniCloseDoor", true);
}

// A fresh run of the door's timeline on the customers' layer.
void HallForm::playDoor(const char* animation, bool withSound) {
    if (!panelGame_) return;
    if (doorTimeline_) panelGame_->stopAction(doorTimeline_.get());
    doorTimeline_ = engine::LayoutReader::createTimeline(kLayout);
    if (doorTimeline_) {
        panelGame_->runAction(doorTimeline_.get());
        doorTimeline_->play(animation, false);
    }
    if (withSound) SoundManage::instance()->playSound(kSoundDoor);
}

void HallForm::onTouchModuleCallback(int windowId) {
    if (hallMode == HALL_MODE_NEW_DAY || hallMode == HALL_MODE_CLOSING) return;
    if (GameScene* cafe = GameScene::running()) cafe->showWinForm(windowId);
}

void HallForm::createHeros(float dt) {
    (void)dt;
    if (hallMode != HALL_MODE_PREPARING && customers_) customers_->spawn();
}

int HallForm::getRandomRoleId() const {
    return customers_ ? customers_->getRandomRoleId() : 0;
}

int HallForm::getRandomBarTag() const {
    return customers_ ? customers_->getRandomBarTag() : 0;
}

std::vector<RoleArmature*> HallForm::getCustomers() const {
    return customers_ ? customers_->list() : std::vector<RoleArmature*>{};
}

bool HallForm::isBarBusy(int slot) const {
    return customers_ && customers_->isBarBusy(slot);
}

FinalSnake* HallForm::getSeatSnack(int seat) const {
    return service_ ? service_->getSeatSnack(seat) : nullptr;
}

void HallForm::onTouchHeroCallback(engine::Ref* sender, Widget::TouchEventType type) {
    if (service_) service_->onOrderTap(sender, type);
}

void HallForm::onTouchHeroChecoutCallback(engine::Ref* sender, Widget::TouchEventType type) {
    if (service_) service_->onCheckoutTap(sender, type);
}

void HallForm::showSnake(const snack::ShowSnakeNotice& notice) {
    if (service_) service_->showSnake(notice);
}

engine::Node* HallForm::getSeatDish(int seat) const {
    return dishWashing_ ? dishWashing_->getSeatDish(seat) : nullptr;
}
