// Serving a customer: the order list for a seated customer, the snack's first station, the
// served snack on the desk, the dirty dish when it has eaten, and the check-out with its rating
// and payment through the menu bar's coin flight.
#include <algorithm>

#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "data/SaveManage.h"
#include "engine/core/NotificationCenter.h"
#include "frame/GTools.h"
#include "frame/GameScene.h"
#include "frame/Notifications.h"
#include "hall/CookListForm.h"
#include "hall/HallForm.h"
#include "hall/NavMenuForm.h"
#include "hall/RoleArmature.h"
#include "stations/FinalSnake.h"
#include "stations/StationRecipes.h"

using engine::ui::Widget;

namespace {
constexpr int kSoundTap = 50;
constexpr float kOrderBlock = 1, kCheckoutBlock = 4.5f;
constexpr float kRateDelay = 0.5f, kWashDelay = 4.5f;
constexpr float kLastDishBlock = 3, kCloseDelay = 0.5f;
}  // namespace

int HallForm::firstStationOf(int snackType) {
    return snack::firstStationOf(snackType);
}

void HallForm::onTouchHeroCallback(engine::Ref* sender, Widget::TouchEventType type) {
    auto* role = dynamic_cast<RoleArmature*>(sender);
    if (!role || type != Widget::TouchEventType::ENDED) return;
    cancelGuide();
    if (NavMenuForm* nav = hallNavMenu()) nav->showTouchEnabledDelay(kOrderBlock);
    Player::getInstance()->reset();
    Player::getInstance()->customerId = role->getCustomerId();
    if (role->getRole() && !role->getRole()->sounds.empty())
        SoundManage::instance()->playSound(role->getRole()->sounds.front());
    CookListForm* list = CookListForm::createInst();
    if (!list) return;
    list->setCallback([] {
        const int station = firstStationOf(Player::getInstance()->snackType);
        if (GameScene* cafe = GameScene::running(); cafe && station > 0) cafe->showWinForm(station);
    });
    list->show();
}

void HallForm::showSnake(const snack::ShowSnakeNotice& notice) {
    if (notice.seatDoneEating) return endEating(*notice.seatDoneEating);
    serveCurrentJob();
}

// The last station hands the job back: its snack goes on the customer's desk.
void HallForm::serveCurrentJob() {
    RoleArmature* role = jobCustomer();
    if (!role || !customers_ || !customers_->has(role)) return;
    role->showEat();
    FinalSnake* snack = getSeatSnack(role->seatNo);
    if (!snack) return;
    snack->setSnake(Player::getInstance()->snackType);
    snack->setVisible(true);
    role->decorationOutput = snack->getDecorationOutput();
}

// Eating is over: the plate is left dirty for the washing.
void HallForm::endEating(int seat) {
    if (seat < 1 || seat > kSeats) return;
    if (dishWashing_) dishWashing_->showRandomDirty(seat);
    if (FinalSnake* snack = getSeatSnack(seat)) snack->setVisible(false);
}

void HallForm::onTouchHeroChecoutCallback(engine::Ref* sender, Widget::TouchEventType type) {
    auto* role = dynamic_cast<RoleArmature*>(sender);
    if (!role || type != Widget::TouchEventType::ENDED) return;
    cancelGuide();
    if (NavMenuForm* nav = hallNavMenu()) nav->showTouchEnabledDelay(kCheckoutBlock);
    checkoutCustomer = role;
    SoundManage::instance()->playSound(kSoundTap);
    const int seat = role->seatNo;
    ++dishesComing_;
    delayExecute(this, kRateDelay, [this, seat] {
        if (hallMode == HALL_MODE_OPEN) {
            ++servedCount;
            if (engine::RefPtr<RoleArmature> customer = checkoutCustomer)
                customer->showRateAnimation(GTools::random(1, 3),
                                            [this, customer] { payAndLeave(customer.get()); });
        }
        if (panelShadow_) panelShadow_->setVisible(true);
        delayExecute(this, kWashDelay, [this, seat] {
            --dishesComing_;
            startCleanDish(seat);
        });
    });
}

void HallForm::payAndLeave(RoleArmature* customer) {
    customer->happyAndGoBack();
    creditCoins(paymentOf(customer->starCount, customer->decorationOutput));
}

// The coins fly from the middle of the window to the coin board, which credits them; without
// the menu bar they are credited at once.
void HallForm::creditCoins(int coins) {
    const engine::Size window = getWindowSize();
    if (NavMenuForm* nav = hallNavMenu()) {
        nav->playAddCoinAnimation({window.width / 2, window.height / 2}, coins);
        return;
    }
    SaveManage* save = SaveManage::instance();
    save->setIntSave(SAVE_ID_INT_COIN, save->getIntSave(SAVE_ID_INT_COIN, 0) + coins);
    engine::NotificationCenter::instance().post(ENotify_Refresh);
}

// The washing lifts the dimming when the sink goes away; with nothing to wash, at once.
void HallForm::startCleanDish(int seat) {
    if (dishWashing_ && dishWashing_->showCleanDish(seat)) return;
    if (panelShadow_) panelShadow_->setVisible(false);
}

// A dish is clean and no other waits for the sink: when it was the day's last, the closing.
void HallForm::onDishWashed() {
    if (servedCount >= GetMaxTaskPerDay() && !dishesStillComing()) onLastDishWashed();
}

// The day's last dish is clean: the closing check-in.
void HallForm::onLastDishWashed() {
    if (closingStarted_) return;
    closingStarted_ = true;
    if (NavMenuForm* nav = hallNavMenu()) nav->showTouchEnabledDelay(kLastDishBlock);
    delayExecute(this, kCloseDelay, [this] { showCheckInLayer(true); });
}
