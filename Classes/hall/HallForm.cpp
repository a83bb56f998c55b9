// The hall's life: building the room, coming back from a station, the door, and what the hall
// passes on to its parts. The layout is placed in HallFormLayout.cpp, scrolling and hints are in
// HallFormScroll.cpp; each part has its own files (HallDay*, HallFloorCleaning, HallCustomers,
// HallService, HallDishWashing*).
#include "hall/HallForm.h"

#include <string>

#include "bridge/SoundManage.h"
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
             [this](engine::Node* node) { moveToScreenCenter(node); },
             [this](engine::Vec2 point) { showTapInRoom(point); }};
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
    snack::observe<snack::WindowCleanNotice>(this, [this](const auto& notice) {
        if (day_) day_->finishWindowClean(notice);
    });
}

void HallForm::onEnter() {
    Form::onEnter();
    if (!day_) return;
    if (!day_->isStarted()) {
        day_->start();
        playDoor("aniCloseDoor0", false);
        return;
    }
    if (customers_) customers_->restore();
    if (getHallMode() == HALL_MODE_OPEN) resumeService();
    if (getHallMode() == HALL_MODE_PREPARING && day_->resumePreparation() && scrollView_)
        scrollView_->setTouchEnabled(true);
    playDoor("aniCloseDoor0", false);
    placeScrollHints();
    if (getHallMode() == HALL_MODE_OPEN) {
        cancelGuide();
        delayExecute(this, 1, [this] { showGuide(); });
    }
}

void HallForm::resumeService() {
    createHeros(0);
    startSpawning();
    isScrollFollowing = false;
    if (scrollView_) scrollView_->setTouchEnabled(true);
}

void HallForm::startSpawning() {
    // onEnter() comes here on every return to an open hall; removing the old timer first keeps a
    // single one under this key and the pace at one try per 10 s.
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
    // The previous run is stopped first; otherwise an opening and a closing timeline could move
    // the same door nodes at once.
    if (doorTimeline_) panelGame_->stopAction(doorTimeline_.get());
    doorTimeline_ = engine::LayoutReader::createTimeline(kLayout);
    if (doorTimeline_) {
        panelGame_->runAction(doorTimeline_.get());
        doorTimeline_->play(animation, false);
    }
    // The sound does not depend on the timeline: it plays even if the animation could not be
    // loaded, but not when the panel itself is missing.
    if (withSound) SoundManage::instance()->playSound(kSoundDoor);
}

void HallForm::onTouchModuleCallback(int windowId) {
    if (getHallMode() == HALL_MODE_NEW_DAY || getHallMode() == HALL_MODE_CLOSING) return;
    if (GameScene* cafe = GameScene::running()) cafe->showWinForm(windowId);
}

void HallForm::createHeros(float dt) {
    (void)dt;
    if (getHallMode() != HALL_MODE_PREPARING && customers_) customers_->spawn();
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

void HallForm::showCheckInLayer(bool closing) {
    if (day_) day_->showCheckInLayer(closing);
}

void HallForm::shopOpened() {
    if (day_) day_->shopOpened();
}

void HallForm::onLastDishWashed() {
    if (day_) day_->startClosing();
}

// A dish is clean and no other waits for the sink: when it was the day's last, the closing.
void HallForm::onDishWashed() {
    if (service_ && service_->getServedCount() >= GetMaxTaskPerDay() &&
        !service_->dishesStillComing())
        onLastDishWashed();
}

const std::string& HallForm::getOpenTime() const {
    static const std::string none;
    return day_ ? day_->getOpenTime() : none;
}

const std::vector<int>& HallForm::getPendingTasks() const {
    static const std::vector<int> none;
    return day_ ? day_->getPendingTasks() : none;
}

// The check-in and the signs are shown with the room at its left end, the door in sight.
void HallForm::faceDoor(bool lock) {
    if (lock && scrollView_) scrollView_->setTouchEnabled(false);
    scrollToLeftEnd();
}
