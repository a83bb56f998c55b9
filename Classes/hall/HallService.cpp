// Serving the customers: the order, the served snack, the check-out and the payment.
#include "hall/HallService.h"

#include <cstdio>

#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "data/SaveManage.h"
#include "engine/core/NotificationCenter.h"
#include "frame/Form.h"
#include "frame/GTools.h"
#include "frame/GameScene.h"
#include "frame/Notifications.h"
#include "hall/CookListForm.h"
#include "hall/HallCustomers.h"
#include "hall/HallDishWashing.h"
#include "hall/NavMenuForm.h"
#include "hall/RoleArmature.h"
#include "stations/FinalSnake.h"
#include "stations/StationRecipes.h"

using engine::ui::Widget;

namespace {
constexpr int kSoundTap = 50;
constexpr float kOrderBlock = 1, kCheckoutBlock = 4.5f;
constexpr float kRateDelay = 0.5f, kWashDelay = 4.5f;
}  // namespace

HallService::HallService(const HallRoom& room, const HallCustomers& customers,
                         HallDishWashing& washing, std::function<bool()> isOpen)
    : room_(room), customers_(customers), washing_(washing), isOpen_(std::move(isOpen)) {
    placeSeatSnacks();
}

void HallService::placeSeatSnacks() {
    char name[32];
    for (int seat = 1; seat <= kSeats; ++seat) {
        std::snprintf(name, sizeof name, "FileNode_Snake%d", seat);
        Widget* spot = Form::getChildWidgetByName(room_.root, name);
        if (!spot) continue;
        spot->setVisible(false);
        if (FinalSnake* snack = FinalSnake::create(0); snack && spot->getParent()) {
            snack->setPosition(spot->getPosition());
            snack->setScale(spot->getScale());
            snack->setVisible(false);
            spot->getParent()->addChild(snack, spot->getLocalZOrder());
            seatSnacks_[seat - 1] = snack;
        }
    }
}

void HallService::newDay() {
    checkoutCustomer_ = {};
    servedCount_ = 0;
    dishesComing_ = 0;
}

FinalSnake* HallService::getSeatSnack(int seat) const {
    return seat >= 1 && seat <= kSeats ? seatSnacks_[seat - 1] : nullptr;
}

void HallService::setShadow(bool shown) const {
    if (Widget* shadow = Form::getChildWidgetByName(room_.root, "Panel_Shadow"))
        shadow->setVisible(shown);
}

int HallService::firstStationOf(int snackType) {
    return snack::firstStationOf(snackType);
}

void HallService::onOrderTap(engine::Ref* sender, TouchType type) {
    auto* role = dynamic_cast<RoleArmature*>(sender);
    if (!role || type != TouchType::ENDED) return;
    room_.cancelGuide();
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

void HallService::showSnake(const snack::ShowSnakeNotice& notice) {
    if (notice.seatDoneEating) return endEating(*notice.seatDoneEating);
    serveCurrentJob();
}

// The last station hands the job back: its snack goes on the customer's desk.
void HallService::serveCurrentJob() {
    RoleArmature* role = jobCustomer();
    if (!role || !customers_.has(role)) return;
    role->showEat();
    FinalSnake* snack = getSeatSnack(role->seatNo);
    if (!snack) return;
    snack->setSnake(Player::getInstance()->snackType);
    snack->setVisible(true);
    role->decorationOutput = snack->getDecorationOutput();
}

// Eating is over: the plate is left dirty for the washing.
void HallService::endEating(int seat) {
    if (seat < 1 || seat > kSeats) return;
    washing_.showRandomDirty(seat);
    if (FinalSnake* snack = getSeatSnack(seat)) snack->setVisible(false);
}

void HallService::onCheckoutTap(engine::Ref* sender, TouchType type) {
    auto* role = dynamic_cast<RoleArmature*>(sender);
    if (!role || type != TouchType::ENDED) return;
    room_.cancelGuide();
    if (NavMenuForm* nav = hallNavMenu()) nav->showTouchEnabledDelay(kCheckoutBlock);
    checkoutCustomer_ = role;
    SoundManage::instance()->playSound(kSoundTap);
    const int seat = role->seatNo;
    ++dishesComing_;
    room_.form->delayExecute(room_.form, kRateDelay, [this, seat] {
        if (isOpen_ && isOpen_()) {
            ++servedCount_;
            // The rating is the customer's own and ends with it; the payment finds it by its
            // id, so that the customer does not hold itself alive when the café is left.
            if (RoleArmature* customer = checkoutCustomer_.get()) {
                const int id = customer->getCustomerId();
                customer->showRateAnimation(GTools::random(1, 3), [this, id] {
                    if (RoleArmature* paying = RoleArmature::findCustomer(id)) payAndLeave(paying);
                });
            }
        }
        setShadow(true);
        room_.form->delayExecute(room_.form, kWashDelay, [this, seat] {
            --dishesComing_;
            startCleanDish(seat);
        });
    });
}

void HallService::payAndLeave(RoleArmature* customer) {
    customer->happyAndGoBack();
    creditCoins(paymentOf(customer->starCount, customer->decorationOutput));
}

// The coins fly from the middle of the window to the coin board, which credits them; without
// the menu bar they are credited at once.
void HallService::creditCoins(int coins) {
    const engine::Size window = room_.form->getWindowSize();
    if (NavMenuForm* nav = hallNavMenu()) {
        nav->playAddCoinAnimation({window.width / 2, window.height / 2}, coins);
        return;
    }
    SaveManage::instance()->addCoins(coins);
    engine::NotificationCenter::instance().post(ENotify_Refresh);
}

// The washing lifts the dimming when the sink goes away; with nothing to wash, at once.
void HallService::startCleanDish(int seat) {
    if (!washing_.showCleanDish(seat)) setShadow(false);
}
