// [scenarios][day] a whole first day of the café by injected touches, from the morning's time
// card to the next morning: the card punched, the floor cleaned, the window task reported done
// the way the window cleaning reports it, the open sign put away; then every customer of the
// day tapped at the bar, seated, ordered for and served the way the last station serves
// (the job's snack set, the hall shown again, "ENotify_Role_ShowSnake" posted), checked out,
// paid, and its dish dragged into the sink and brushed clean; after the last dish the closing
// card punched, the close sign put away, the night passed, and the second day's café built
// with the day's coins credited.
#include <gtest/gtest.h>

#include "data/Player.h"
#include "data/SaveManage.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "frame/GameScene.h"
#include "frame/Notifications.h"
#include "frame/UIManager.h"
#include "hall/HallForm.h"
#include "hall/NightSceneForm.h"
#include "hall/RoleArmature.h"
#include "stations/FinalSnake.h"
#include "support/CafeDayMoves.h"
#include "support/CafeFixture.h"

namespace {

using engine::ui::Widget;
using namespace testing_support;

class CafeDayScenario : public CafeTest {
protected:
    static bool walkOn(RoleArmature* role) {
        for (int i = 0; i < 3600 && role->getRoleStatus() == ROLE_STATUS_WALKING; ++i) frame();
        return role->getRoleStatus() != ROLE_STATUS_WALKING;
    }
    static int coins() { return SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0); }
    // Check-in, floor, window reported, open sign away.
    void playTheMorning() {
        seconds(1.6f);
        swipeCard(hall, 150);
        seconds(6);
        cleanFloor(hall);
        seconds(1.2f);
        ASSERT_EQ(hall->getHallMode(), HALL_MODE_PREPARING);
        engine::NotificationCenter::instance().post(ENotify_FinishPrepareWindowClean, 8);
        seconds(2.5f);
        ASSERT_NE(signButton(hall), nullptr);
        tap(signButton(hall));
        seconds(0.5f);
        ASSERT_EQ(hall->getHallMode(), HALL_MODE_OPEN);
    }
    // Tip, seat, order, serve the wanted snack, eat, check out and wash; returns the payment.
    int serve(RoleArmature* role) {
        if (!walkOn(role)) return -1;
        seconds(1);
        tap(Widget::seekWidgetByName(role, "Image_Tip"));
        if (!walkOn(role)) return -1;
        seconds(0.5f);
        tap(Widget::seekWidgetByName(role, "Panel_Role"));
        seconds(1.5f);
        if (Form* list = UIManager::instance()->findForm(WINDOW_ID_COOK_LIST))
            tap(Widget::seekWidgetByName(list, "Btn_Ok"));
        seconds(3);
        Player::getInstance()->snackType = role->wantedSnack;
        role->gotWantedSnack = true;
        cafe->showWinForm(WINDOW_ID_HALL);
        frame();
        engine::NotificationCenter::instance().post(ENotify_Role_ShowSnake);
        seconds(10.5f);
        if (role->getRoleStatus() != ROLE_STATUS_CHECKOUT) return -1;
        hall->moveToScreenCenter(role);
        tap(Widget::seekWidgetByName(role, "Image_Checkout"));
        seconds(5.0f + 1.2f);  // rated and paid; the sink arrives under the desk
        if (hall->getDishWashing()->getWashingSeat() != role->seatNo) return -1;
        washDish(hall);
        seconds(1.6f);
        return HallForm::paymentOf(role->starCount, role->decorationOutput);
    }
};

TEST_F(CafeDayScenario, TheFirstDayFromCheckInToTheSecondMorning) {
    ASSERT_NE(openCafe(1), nullptr);
    playTheMorning();
    const int customers = HallForm::GetMaxTaskPerDay();
    ASSERT_EQ(customers, 3);
    int earned = 0;
    for (int i = 0; i < customers; ++i) {
        SCOPED_TRACE(i);
        for (int wait = 0; wait < 20 && static_cast<int>(hall->getCustomers().size()) <= i; ++wait)
            seconds(1);
        ASSERT_GT(static_cast<int>(hall->getCustomers().size()), i);
        const int paid = serve(hall->getCustomers()[static_cast<size_t>(i)]);
        ASSERT_GE(paid, 20);  // three stars for the wanted snack
        earned += paid;
        EXPECT_EQ(coins(), earned);
    }
    EXPECT_EQ(hall->getServedCount(), customers);

    // The last dish brought the closing card; the menu bar holds touches back for 3 s.
    seconds(0.5f);
    ASSERT_NE(hall->getPopNode(), nullptr);
    seconds(1.5f);
    swipeCard(hall, 150);
    seconds(6);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 0), 2);
    seconds(1.5f);
    ASSERT_NE(signButton(hall), nullptr);
    tap(signButton(hall));
    seconds(0.4f);
    EXPECT_EQ(hall->getHallMode(), HALL_MODE_CLOSING);
    seconds(0.5f + 1.1f);
    ASSERT_NE(dynamic_cast<NightScene*>(engine::Director::instance().getRunningScene()), nullptr);
    seconds(12);
    auto* morning = dynamic_cast<GameScene*>(engine::Director::instance().getRunningScene());
    ASSERT_NE(morning, nullptr);
    auto* dayTwo = dynamic_cast<HallForm*>(morning->getHallForm());
    ASSERT_NE(dayTwo, nullptr);
    seconds(1.6f);
    EXPECT_NE(dayTwo->getPopNode(), nullptr);  // a new time card
    EXPECT_TRUE(dayTwo->getCustomers().empty());
    EXPECT_EQ(coins(), earned);
    shot("cafe_day_two_check_in");
}

}  // namespace
