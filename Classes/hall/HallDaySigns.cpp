// Between the floor cleaning and the first customer: the day's preparation task (the window on
// odd days), then the shop sign turned to "open"; and at the end of the day the sign turned to
// "closed", which counts the day and leads into the night.
#include "hall/HallDay.h"

#include <algorithm>

#include "Entity/ItemList.h"
#include "bridge/SoundManage.h"
#include "data/SaveManage.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/NotificationCenter.h"
#include "frame/Form.h"
#include "frame/GTools.h"
#include "frame/Notifications.h"
#include "frame/UIGuideForm.h"
#include "hall/NavMenuForm.h"

using engine::ui::Widget;
using TouchType = engine::ui::Widget::TouchEventType;

namespace {
constexpr const char* kSignLayout = "ui/UI_Hall_NewDay.csb";
constexpr const char* kSignJson = "skeleton/menpai/menpai.json";
constexpr const char* kSignAtlas = "skeleton/menpai/menpai.atlas";
constexpr const char* kHintJson = "skeleton/tips/tishikuang.json";
constexpr const char* kHintAtlas = "skeleton/tips/tishikuang.atlas";
// The café opening gets a fuller shower of stars than the other moments of success.
constexpr const char* kOpenParticle = "particle/effect_wancheng_star.plist";
constexpr const char* kStarParticle = "animation/effect_wancheng_star.plist";
constexpr int kTaskWindow = 8, kHintZ = 6, kStarZ = 14;
constexpr int kSoundSign = 66, kSoundTap = 50, kSoundOpen = 515;
constexpr int kLastPrepareDay = 3;
constexpr float kTaskBlock = 1, kOpenSignBackBlock = 1.2f, kOpenSignDelay = 1;
constexpr float kCloseButtonDelay = 1.0f;
constexpr int kCloseButtonSpeed = 1;

int today() {
    return std::max(1, SaveManage::instance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 1));
}
}  // namespace

void HallDay::showDailyWorkBeforeShopOpened() {
    mode_ = HALL_MODE_PREPARING;
    pendingTasks_.clear();
    const int day = today();
    const DailyTask* task =
        ItemList::getInstance()->getDailyTaskByDay(std::min(day, kLastPrepareDay));
    if (task && !task->prepareTask.empty()) pendingTasks_.push_back(task->prepareTask.front());
    if (day % 2 == 1) {
        for (int id : pendingTasks_)
            if (id == kTaskWindow) addWindowHint();
        room_.showGuide();
    } else {
        snack::post(snack::WindowCleanNotice{kTaskWindow});
    }
}

// The grime on the window and the tip bubble bouncing on it; the player taps the window to
// clean it.
void HallDay::addWindowHint() {
    Widget* window = Form::getChildWidgetByName(room_.root, "Panel_Window");
    if (!window || window->getChildByTag(kTaskWindow)) return;
    auto* hint = engine::SkeletonAnimation::createWithFile(kHintJson, kHintAtlas);
    if (!hint) return;
    hint->setAnimation(0, "animation", true);
    Form::showSubWidgetByName(window, "Img_Window_Dirt");
    const engine::Size size = window->getContentSize();
    hint->setPosition(0.5f * size.width * window->getScaleX(),
                      0.2f * size.height * window->getScaleY());
    window->addChild(hint, kHintZ, kTaskWindow);
}

// The window is at the far end of the room: the hand taps it when it is in sight, else the
// arrow that leads there.
bool HallDay::showPreparationHint() const {
    if (mode_ != HALL_MODE_PREPARING || pendingTasks_.empty()) return false;
    Widget* window = Form::getChildWidgetByName(room_.root, "Panel_Window");
    if (!window || !window->getChildByTag(kTaskWindow) || !room_.showTapInRoom) return true;
    // The part of the window in sight takes the tap; the window is wider than the hand.
    const engine::Rect seen = GTools::toWorldRect(window);
    const float width = room_.form->getWindowSize().width;
    const float left = std::max(seen.getMinX(), 0.0f), right = std::min(seen.getMaxX(), width);
    room_.showTapInRoom({left < right ? (left + right) / 2 : seen.getMidX(), seen.getMidY()});
    return true;
}

bool HallDay::showSignHint() const {
    Widget* lower = popNode_ ? Form::getChildWidgetByName(popNode_, "Panel_Board_Down") : nullptr;
    Widget* button = lower ? Form::getChildWidgetByName(lower, "Btn_Close") : nullptr;
    if (!button || !button->isVisible() || !button->isTouchEnabled()) return false;
    if (UIGuideForm* guide = hallGuideForm()) {
        const engine::Rect at = GTools::toWorldRect(button);
        guide->showClick({at.getMidX(), at.getMidY()});
    }
    return true;
}

bool HallDay::resumePreparation() {
    if (!pendingTasks_.empty()) return true;
    if (NavMenuForm* nav = hallNavMenu()) nav->delayEnableBack(kOpenSignBackBlock);
    room_.form->delayExecute(room_.form, kOpenSignDelay, [this] { showShopOpenAnimation(); });
    return false;
}

void HallDay::finishWindowClean(const snack::WindowCleanNotice& notice) {
    if (NavMenuForm* nav = hallNavMenu()) nav->showTouchEnabledDelay(kTaskBlock);
    const std::optional<int> id = notice.task;
    if (mode_ != HALL_MODE_PREPARING || !id || pendingTasks_.empty()) return;
    pendingTasks_.erase(pendingTasks_.begin());
    if (Widget* window = Form::getChildWidgetByName(room_.root, "Panel_Window")) {
        if (engine::Node* hint = window->getChildByTag(*id)) hint->removeFromParent();
        if (*id == kTaskWindow) Form::hideSubWidgetByName(window, "Img_Window_Dirt");
    }
    if (!pendingTasks_.empty()) return;
    room_.setGuideType(2);
    mode_ = HALL_MODE_OPEN;
    if (NavMenuForm* nav = hallNavMenu()) nav->delayEnableBack(kOpenSignBackBlock);
    room_.form->delayExecute(room_.form, kOpenSignDelay, [this] { showShopOpenAnimation(); });
}

void HallDay::showShopOpenAnimation() {
    if (started_)
        if (NavMenuForm* nav = hallNavMenu()) nav->showNoneMenu();
    const engine::Size window = room_.form->getWindowSize();
    room_.form->addParticleOnNode(kOpenParticle, room_.form, {window.width / 2, window.height / 2},
                                  kStarZ);
    SoundManage::instance()->playSound(kSoundSign);
    showShopSign(true);
}

void HallDay::showShopCloseAnimation() {
    if (started_) {
        if (hooks_.faceDoor) hooks_.faceDoor(true);
        if (NavMenuForm* nav = hallNavMenu()) nav->showNoneMenu();
    }
    SoundManage::instance()->playSound(kSoundSign);
    if (hooks_.closed) hooks_.closed();
    // A damaged count already at the top of what the save holds stays there rather than wrap.
    SaveManage* save = SaveManage::instance();
    save->setIntSave(SAVE_ID_INT_GAME_DAYS,
                     SaveManage::boundedSum(save->getIntSave(SAVE_ID_INT_GAME_DAYS, 1), 1));
    const engine::Size window = room_.form->getWindowSize();
    room_.form->addParticleOnNode(kStarParticle, room_.form, {window.width / 2, window.height / 2},
                                  kStarZ);
    setHallSign(false);
    showShopSign(false);
}

// The sign swings in and turns; its button, a second later, puts it away.
void HallDay::showShopSign(bool opening) {
    removePopNode();
    if (!showPopNode(kSignLayout)) {
        opening ? shopOpened() : finishOneDay();  // no sign to show: the day goes on
        return;
    }
    if (Widget* centre = Form::getChildWidgetByName(popNode_, "Img_Center")) {
        centre->setCascadeOpacityEnabled(false);
        centre->setOpacity(0);
    }
    Widget* board = Form::getChildWidgetByName(popNode_, "Panel_Board_Up");
    Widget* title = board ? Form::getChildWidgetByName(board, "Img_Title") : nullptr;
    auto* sign = engine::SkeletonAnimation::createWithFile(kSignJson, kSignAtlas, 1.0f);
    if (sign && title) {
        sign->setAnimation(0, opening ? "animation_open" : "animation_close", false);
        sign->addAnimation(0, opening ? "animation_open2" : "animation_close2", true);
        const engine::Size size = title->getContentSize();
        sign->setPosition(size.width / 2, size.height / 2);
        title->addChild(sign);
    }
    Widget* lower = Form::getChildWidgetByName(popNode_, "Panel_Board_Down");
    Widget* button = lower ? Form::getChildWidgetByName(lower, "Btn_Close") : nullptr;
    if (!button) return;
    button->ignoreContentAdaptWithSize(true);
    room_.form->delayShowNode(button, kCloseButtonDelay, kCloseButtonSpeed, false);
    // A player who just watches the sign turn is shown its button after the usual still moment.
    room_.form->delayExecute(room_.form, kCloseButtonDelay, [this] { room_.showGuide(); });
    button->addTouchEventListener([this, button, opening](engine::Ref*, TouchType type) {
        if (type == TouchType::BEGAN) {
            room_.cancelGuide();
            room_.form->ButtonAction(button);
            SoundManage::instance()->playSound(kSoundTap);
        } else if (type == TouchType::ENDED) {
            button->setTouchEnabled(false);
            closePopNode([this, opening] {
                if (opening) return shopOpened();
                if (NavMenuForm* nav = hallNavMenu()) nav->showHallMenu();
                finishOneDay();
            });
        }
    });
}

void HallDay::shopOpened() {
    removePopNode();
    Form::hideSubWidgetByName(room_.root, "Panel_Pop");
    if (NavMenuForm* nav = hallNavMenu()) nav->showHallMenu();
    mode_ = HALL_MODE_OPEN;
    room_.setGuideType(2);
    setHallSign(true);
    if (hooks_.opened) hooks_.opened();
    SoundManage::instance()->playSound(kSoundOpen);
}

// The little sign on the café's door says what the big one said.
void HallDay::setHallSign(bool open) {
    if (Widget* sign = Form::getChildWidgetByName(room_.root, "Img_Sign_Open"))
        sign->setVisible(open);
    if (Widget* sign = Form::getChildWidgetByName(room_.root, "Img_Sign_Close"))
        sign->setVisible(!open);
}
