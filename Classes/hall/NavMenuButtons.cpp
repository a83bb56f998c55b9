// The menu bar's buttons: press feedback on touch-down, the action half a second after release;
// back requests with their leave questions, the touch blocker and the stations' Next button.
#include "bridge/QuillSDK.h"
#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Widget.h"
#include "frame/AlertDialog.h"
#include "frame/GameScene.h"
#include "frame/Notifications.h"
#include "frame/UIManager.h"
#include "hall/HomeForm.h"
#include "hall/NavMenuForm.h"
#include "rewards/RoundCoinForm.h"
#include "side/PhotoForm.h"
#include "side/RateRewardForm.h"
#include "side/SettingForm.h"
#include "stations/StationForm.h"
#include "stations/StationRecipes.h"

using engine::ui::Widget;

namespace {
// Binds the menu bar's widgets to their actions and carries out the two ways out of a screen, back
// and Next. Most plain buttons go through onPressThen; those with their own timing get their own
// listeners. Back requests pass a lock, then a question whose answer decides whether the player
// leaves. Next runs a callback set by showNext or else follows the recipe table. Delays and locks
// are actions on nodes, and a new lock replaces the one still running.
constexpr float kActDelay = 0.5f;
constexpr int kLeaveQuestionAd = 9, kAskLeaveStation = 1, kAskLeaveHall = 10;

}  // namespace

// The listener keeps its own copy of the action and hands a copy to each delayed run, so the
// button can be used again. A cancelled touch runs nothing, and a missing button is skipped.
void NavMenuForm::onPressThen(Widget* button, std::function<void()> action) {
    if (!button) return;
    button->addTouchEventListener(
        [this, button, action = std::move(action)](engine::Ref*, Widget::TouchEventType type) {
            if (type == Widget::TouchEventType::BEGAN) {
                SoundManage::instance()->playSound(RES_SOUND_BUTTON);
                ButtonAction(button);
            } else if (type == Widget::TouchEventType::ENDED) {
                delayExecute(button, kActDelay, action);
            }
        });
}

void NavMenuForm::bindButtons() {
    for (const auto& [name, opening] : {std::pair{"Btn_Open", true}, {"Btn_Close", false}}) {
        Widget* button = widget(name);
        if (!button) continue;
        button->addTouchEventListener(
            [this, button, opening = opening](engine::Ref*, Widget::TouchEventType type) {
                if (type == Widget::TouchEventType::ENDED) onMenuButton(button, opening);
            });
    }
    onPressThen(widget("Btn_Home"), [this] { goBackFrom({}); });
    onPressThen(widget("Btn_Back"), [this] { goBackFrom({}); });
    onPressThen(widget("Btn_SoundOn"), [this] { setSoundSwitch(false); });
    onPressThen(widget("Btn_SoundOff"), [this] { setSoundSwitch(true); });
    if (Widget* closeRate = widget("Btn_CloseRate")) {
        closeRate->addTouchEventListener([this](engine::Ref*, Widget::TouchEventType type) {
            if (type == Widget::TouchEventType::ENDED) hideRateEnter();
        });
    }
    if (Widget* free = widget("Panel_FreeCoin")) {
        if (Widget* button = getChildWidgetByName(free, "Btn_FreeCoin")) {
            button->addTouchEventListener([this, button](engine::Ref*, Widget::TouchEventType t) {
                if (t == Widget::TouchEventType::BEGAN) {
                    SoundManage::instance()->playSound(RES_SOUND_BUTTON);
                    ButtonAction(button);
                } else if (t == Widget::TouchEventType::ENDED ||
                           t == Widget::TouchEventType::CANCELED) {
                    onTouchFreeCoinCallback();
                }
            });
        }
    }
    onPressThen(widget("Btn_Set"), [] {
        if (SettingForm* form = SettingForm::createInst()) form->show();
    });
    onPressThen(widget("Btn_Capture"), [this] {
        if (PhotoForm* form = PhotoForm::createInst(currentWindow())) form->show();
    });
    onPressThen(widget("Img_Rate"), [] {
        if (RateRewardForm* form = RateRewardForm::createInst()) form->show();
    });
    if (Widget* round = widget("Panel_RoundCoin")) {
        onPressThen(getChildWidgetByName(round, "Btn_FreeCoin"), [] {
            if (RoundCoinForm* wheel = RoundCoinForm::createInst()) wheel->show();
        });
    }
    if (Widget* block = widget("Panel_AdBlock")) {
        block->addTouchEventListener([this](engine::Ref*, Widget::TouchEventType type) {
            if (type == Widget::TouchEventType::ENDED) onAdBlockTouched();
        });
    }
    if (Widget* icon = widget("Img_MiniGame")) {
        icon->addTouchEventListener([this](engine::Ref*, Widget::TouchEventType type) {
            if (type == Widget::TouchEventType::ENDED) onMiniGameIconTouched();
        });
    }
    if (Widget* next = widget("Btn_Next")) {
        next->addTouchEventListener([this, next](engine::Ref*, Widget::TouchEventType type) {
            if (type != Widget::TouchEventType::ENDED) return;
            next->stopAllActions();
            next->setVisible(false);
            // The station's hint (the hand on Next, or one still waiting) ends with its step.
            if (auto* station = dynamic_cast<StationForm*>(
                    UIManager::instance()->findForm(static_cast<WINDOW_ID>(currentWindow())))) {
                station->cancelGuide();
            }
            showTouchEnabledDelay(0.5f);
            delayExecute(this, 0.5f, [this] { onGameNextCallback(); });
        });
    }
}

void NavMenuForm::hideRateEnter() {
    hideSubWidgetByName(root_, "Img_Rate");
}

// ---------------------------------------------------------------- back requests

void NavMenuForm::goBackFrom(const std::any&) {
    if (!backEnabled_) return;
    const bool inHall = currentWindow() == WINDOW_ID_HALL;
    AlertDialog* box =
        inHall ? AlertDialog::createDialog(kAskLeaveHall, true,
                                           [this](int answer) { onGameExitHallCallback(answer); })
               : AlertDialog::createDialog(kAskLeaveStation, true,
                                           [this](int answer) { onGameExitAlertCallback(answer); });
    if (box) box->show();
    QuillSDK::instance()->showAD(kLeaveQuestionAd);
}

void NavMenuForm::onGameExitHallCallback(int answer) {
    if (answer != AlertDialog_Yes) return;
    engine::Director::instance().replaceScene(HomeForm::scene());
}

// The player's state is reset before the hall is shown, so the hall opens on the cleared state. An
// answer other than Yes changes nothing.
void NavMenuForm::onGameExitAlertCallback(int answer) {
    if (answer != AlertDialog_Yes) return;
    Player::getInstance()->reset();
    if (GameScene* cafe = GameScene::running()) cafe->showWinForm(WINDOW_ID_HALL);
    SoundManage::instance()->stopSound();
}

void NavMenuForm::delayEnableBack(float seconds) {
    backEnabled_ = false;
    // The newest call decides the wait. If 2 s were asked for and a call for 0.2 s follows after 1
    // s, back works again at 1.2 s, because the earlier timer is stopped.
    stopActionByTag(kBackTag);
    auto* later =
        engine::Sequence::create({engine::DelayTime::create(seconds),
                                  engine::CallFunc::create([this] { backEnabled_ = true; })});
    later->setTag(kBackTag);
    runAction(later);
}

void NavMenuForm::showTouchEnabledDelay(float seconds) {
    Widget* blocker = widget("Panel_TouchEnabled");
    if (!blocker) return;
    // Drops a pending hide, which would otherwise lift the blocker before the new time is up.
    blocker->stopAllActions();
    blocker->setVisible(true);
    blocker->runAction(
        engine::Sequence::create({engine::DelayTime::create(seconds), engine::Hide::create()}));
}

// ---------------------------------------------------------------- next

void NavMenuForm::showNext(std::function<void()> callback, float x) {
    nextCallback_ = std::move(callback);
    Widget* next = widget("Btn_Next");
    if (!next) return;
    const float width = getWindowSize().width;
    float place = x > 0 ? x : width - 80;
    // The listed stations override a given x as well. On a window 1000 wide the button stands at
    // 800 there and at 920 by default elsewhere.
    switch (currentWindow()) {
        case WINDOW_ID_COOKIE_ROLL:
        case WINDOW_ID_CUPCAKE_DECORATE:
        case WINDOW_ID_COFFEE_DECORATE:
        case WINDOW_ID_PIZZA_SAUCE:
        case WINDOW_ID_SANDWICH_DECORATE:
            place = width - 200;  // these stations keep the lower right corner for their tools
            break;
        default:
            break;
    }
    next->setPositionX(place);
    next->setVisible(true);
    // An earlier pulse is stopped first, so repeated calls do not stack animations on the button.
    next->stopAllActions();
    RepeatButtonAction(next);
}

engine::ui::Widget* NavMenuForm::shownNext() const {
    Widget* next = widget("Btn_Next");
    return next && next->isVisible() ? next : nullptr;
}

void NavMenuForm::onGameNextCallback() {
    if (nextCallback_) {
        auto callback = nextCallback_;  // the callback may set another one
        callback();
        return;
    }
    // Without a callback the recipe table says what follows: the next station, or after the last
    // one the hall serving the snack.
    const int next = snack::nextWindowAfter(currentWindow());
    GameScene* cafe = GameScene::running();
    // Zero means that the recipe table names no following window; then, or with no running game
    // scene, the tap has no further effect.
    if (next == 0 || !cafe) return;
    // The hall is reached by serving the snack, not by a plain window change like the other steps.
    if (next == WINDOW_ID_HALL) return snack::serveSnackInHall();
    cafe->showWinForm(next);
}
