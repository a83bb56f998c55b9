// [scenarios][hall] one customer's whole road through the hall of a café scene, by injected
// touches: in as the café opens, the tip at the bar, the walk to the seat, the order list
// and its OK leading to the snack's first station; then served the way the last station does it
// (the job's snack and choices set, the hall shown again, "ENotify_Role_ShowSnake" posted): the
// snack on the desk, ten seconds of eating, the dirty dish, the check-out tap, the rating and the
// payment credited to the saved coins, and the walk out.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>

#include "Entity/SoundList.h"
#include "bridge/HostActivity.h"
#include "bridge/RecordingHost.h"
#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "data/SaveManage.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/UserDefault.h"
#include "frame/ContentForms.h"
#include "frame/GameScene.h"
#include "frame/Notifications.h"
#include "frame/UIGuideForm.h"
#include "frame/UIManager.h"
#include "hall/CookListForm.h"
#include "hall/HallForm.h"
#include "hall/NavMenuForm.h"
#include "hall/RoleArmature.h"
#include "stations/FinalSnake.h"
#include "support/CafeFixture.h"

namespace {

using engine::ui::Widget;
constexpr int kStartCoins = 100;

class HallDayScenario : public testing_support::CafeTest {
protected:
    void SetUp() override {
        CafeTest::SetUp();
        SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, kStartCoins);
        openForService(1);
    }
    static bool walkOn(RoleArmature* role) {
        for (int i = 0; i < 3600 && role->getRoleStatus() == ROLE_STATUS_WALKING; ++i) frame();
        return role->getRoleStatus() != ROLE_STATUS_WALKING;
    }
    static void tap(Widget* w) {
        ASSERT_NE(w, nullptr);
        const engine::Rect r = w->getWorldRect();
        auto& events = engine::Director::instance().getEventDispatcher();
        events.dispatchTouchBegan(0, {r.getMidX(), r.getMidY()});
        frame();
        events.dispatchTouchEnded(0, {r.getMidX(), r.getMidY()});
        frame();
    }
    // The first customer of the day, seated by a tap on its tip.
    RoleArmature* seatFirstCustomer() {
        if (hall->getCustomers().empty()) return nullptr;
        RoleArmature* role = hall->getCustomers().front();
        if (!walkOn(role)) return nullptr;
        seconds(1);
        tap(Widget::seekWidgetByName(role, "Image_Tip"));
        if (!walkOn(role)) return nullptr;
        seconds(0.5f);
        return role;
    }
    // The order list's OK, and back in the hall with the snack served on the desk.
    void orderAndServe(RoleArmature* role, int snackType, bool wanted) {
        tap(Widget::seekWidgetByName(role, "Panel_Role"));
        seconds(1.5f);
        if (Form* list = UIManager::instance()->findForm(WINDOW_ID_COOK_LIST))
            tap(Widget::seekWidgetByName(list, "Btn_Ok"));
        seconds(3);
        Player::getInstance()->snackType = snackType;
        role->gotWantedSnack = wanted;
        cafe->showWinForm(WINDOW_ID_HALL);
        frame();
        engine::NotificationCenter::instance().post(ENotify_Role_ShowSnake);
    }
    static int coins() { return SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0); }

    void TearDown() override {
        engine::NotificationCenter::instance().removeAllObservers(this);
        CafeTest::TearDown();
    }
    // The hint, asked for with the customer in the middle of the window, taps one of those
    // parts of a customer. It comes 2 s after the last reminder: the ask, or another guest's
    // bubble popping up meanwhile (one reaching the bar starts the wait again).
    bool hintLandsOn(RoleArmature* role, std::initializer_list<const char*> parts) {
        constexpr int kHintFrames = 126, kGiveUpFrames = 60 * 30;
        int quiet = 0;
        engine::NotificationCenter::instance().addObserver(
            this, ENotify_ShowRoleGuid, [&quiet](const std::any&) { quiet = 0; });
        hall->moveToScreenCenter(role);
        hall->showGuide();
        auto* guide = UIManager::instance()->find<UIGuideForm>(WINDOW_ID_GUIDE);
        for (int i = 0;
             guide && !guide->getClick()->isVisible() && quiet <= kHintFrames && i < kGiveUpFrames;
             ++i, ++quiet)
            frame();
        engine::NotificationCenter::instance().removeObserver(this, ENotify_ShowRoleGuid);
        if (!guide || !guide->getClick()->isVisible()) return false;
        const engine::Vec2 hint = guide->getClick()->getPosition();
        for (RoleArmature* customer : hall->getCustomers())
            for (const char* name : parts)
                if (Widget* part = Widget::seekWidgetByName(customer, name);
                    part && part->isVisible() && part->getWorldRect().containsPoint(hint))
                    return true;
        return false;
    }
    // The first customer's road by its hints: the tip at the bar, the order at its seat, the
    // check-out once it has eaten.
    void followTheFirstCustomersHints() {
        ASSERT_EQ(hall->getCustomers().size(), 1u);
        RoleArmature* role = hall->getCustomers().front();
        ASSERT_TRUE(walkOn(role));
        EXPECT_TRUE(hintLandsOn(role, {"Image_Tip"}));
        tap(Widget::seekWidgetByName(role, "Image_Tip"));
        ASSERT_TRUE(walkOn(role));
        seconds(0.5f);
        EXPECT_TRUE(hintLandsOn(role, {"Image_Dialog", "Panel_Role", "Image_Tip"}))
            << "seat " << role->seatNo;
        orderAndServe(role, role->wantedSnack, true);
        seconds(10.5f);
        ASSERT_EQ(role->getRoleStatus(), ROLE_STATUS_CHECKOUT);
        EXPECT_TRUE(hintLandsOn(role, {"Image_Checkout"})) << "seat " << role->seatNo;
    }
};

TEST_F(HallDayScenario, OneCustomerOrdersIsServedPaysAndLeaves) {
    ASSERT_NE(hall, nullptr);
    ASSERT_EQ(hall->getCustomers().size(), 1u);
    RoleArmature* role = hall->getCustomers().front();
    const int seat = role->seatNo, slot = role->barTag;
    ASSERT_TRUE(walkOn(role));
    EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_AT_BAR);
    EXPECT_TRUE(hall->isBarBusy(slot));
    seconds(1);
    tap(Widget::seekWidgetByName(role, "Image_Tip"));
    EXPECT_FALSE(hall->isBarBusy(slot));
    ASSERT_TRUE(walkOn(role));
    EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_SEATED);
    seconds(0.5f);

    tap(Widget::seekWidgetByName(role, "Panel_Role"));
    auto* list = dynamic_cast<CookListForm*>(UIManager::instance()->findForm(WINDOW_ID_COOK_LIST));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(jobCustomer(), role);
    seconds(1.5f);
    tap(Widget::seekWidgetByName(list, "Btn_Ok"));
    seconds(1);
    const int ordered = Player::getInstance()->snackType;
    ASSERT_GE(ordered, 1);
    EXPECT_EQ(cafe->getCurrentForm(), HallForm::firstStationOf(ordered));
    seconds(2);  // the loading screen, then the (not yet built) station

    // The last station's hand-over.
    Player::getInstance()->snackType = 1;
    Player::getInstance()->coffee = CoffeeData{2, 3};
    role->gotWantedSnack = true;
    cafe->showWinForm(WINDOW_ID_HALL);
    frame();
    engine::NotificationCenter::instance().post(ENotify_Role_ShowSnake);
    EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_EATING);
    FinalSnake* snack = hall->getSeatSnack(seat);
    ASSERT_NE(snack, nullptr);
    EXPECT_TRUE(snack->isVisible());
    EXPECT_EQ(snack->getSnakeType(), 1);
    EXPECT_EQ(role->decorationOutput, snack->getDecorationOutput());
    hall->moveToScreenCenter(role);
    frames(30);
    // In the middle of the window, or as near it as the end of the room lets it come.
    const float x = role->convertToWorldSpace({0, 0}).x;
    EXPECT_GE(x, hall->getWindowSize().width / 2 - 1);
    EXPECT_LT(x, hall->getWindowSize().width);
    shot("hall_day_eating");

    seconds(10.5f);
    EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_CHECKOUT);
    EXPECT_FALSE(snack->isVisible());
    EXPECT_TRUE(hall->getSeatDish(seat)->isVisible());
    const int before = coins();
    EXPECT_EQ(before, kStartCoins);
    tap(Widget::seekWidgetByName(role, "Image_Checkout"));
    seconds(8);
    EXPECT_EQ(role->starCount, 3);
    EXPECT_EQ(hall->getServedCount(), 1);
    EXPECT_EQ(coins(), before + HallForm::paymentOf(3, role->decorationOutput));
    EXPECT_EQ(coins(), before + 20 + role->decorationOutput);
    EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_WALKING);
    shot("hall_day_paid");
}

// The hall's hint taps where a customer takes the tap: a tip bubble at the bar, an order bubble
// (or the body) at a seat, a check-out bubble; never beside it.
TEST_F(HallDayScenario, TheCustomerHintTapsTheBubbleThatTakesTheTap) {
    followTheFirstCustomersHints();
}

// The same at every seat and on narrow, wide and 4:3 screens. Each seed seats the day's first
// customer at that seat; the far seats take long enough to reach that the next guests come up
// to the bar meanwhile.
struct SeatedHint {
    int seat;
    long seed;
};
constexpr SeatedHint kSeatedHints[] = {{1, 12}, {2, 6}, {3, 3}, {4, 10},
                                       {5, 4},  {6, 1}, {7, 8}, {8, 2}};
struct HintScreen {
    int width, height;
};
void PrintTo(const SeatedHint& seated, std::ostream* out) {
    *out << "seat " << seated.seat << " (seed " << seated.seed << ")";
}
void PrintTo(const HintScreen& screen, std::ostream* out) {
    *out << screen.width << "x" << screen.height;
}
constexpr HintScreen kHintScreens[] = {{960, 640}, {2400, 1080}, {2048, 1536}};

class HallHintAtEverySeat : public HallDayScenario,
                            public testing::WithParamInterface<std::tuple<SeatedHint, HintScreen>> {
protected:
    void SetUp() override {
        CafeTest::SetUp();
        const auto& [seated, screen] = GetParam();
        openFrame(screen.width, screen.height);
        engine::Random::seed(seated.seed);
        openForService(1);
    }
};

TEST_P(HallHintAtEverySeat, TheCustomerHintTapsTheBubbleThatTakesTheTap) {
    ASSERT_NE(hall, nullptr);
    ASSERT_FALSE(hall->getCustomers().empty());
    ASSERT_EQ(hall->getCustomers().front()->seatNo, std::get<0>(GetParam()).seat)
        << "the seed no longer seats the first customer there";
    followTheFirstCustomersHints();
}

// Seat4At960x640 and the like.
std::string seatAndScreen(const testing::TestParamInfo<HallHintAtEverySeat::ParamType>& info) {
    const SeatedHint seated = std::get<0>(info.param);
    const HintScreen screen = std::get<1>(info.param);
    return "Seat" + std::to_string(seated.seat) + "At" + std::to_string(screen.width) + "x" +
           std::to_string(screen.height);
}

INSTANTIATE_TEST_SUITE_P(Seats, HallHintAtEverySeat,
                         testing::Combine(testing::ValuesIn(kSeatedHints),
                                          testing::ValuesIn(kHintScreens)),
                         seatAndScreen);

TEST_F(HallDayScenario, AnUnwantedPlainSnackEarnsTwoStarsAndFifteenCoins) {
    ASSERT_NE(hall, nullptr);
    RoleArmature* role = seatFirstCustomer();
    ASSERT_NE(role, nullptr);
    ASSERT_EQ(role->getRoleStatus(), ROLE_STATUS_SEATED);
    orderAndServe(role, 6, false);  // a sandwich with nothing on it
    ASSERT_EQ(role->getRoleStatus(), ROLE_STATUS_EATING);
    EXPECT_EQ(role->decorationOutput, hall->getSeatSnack(role->seatNo)->getDecorationOutput());
    seconds(10.5f);
    ASSERT_EQ(role->getRoleStatus(), ROLE_STATUS_CHECKOUT);
    tap(Widget::seekWidgetByName(role, "Image_Checkout"));
    seconds(8);
    EXPECT_EQ(role->starCount, 2);
    EXPECT_EQ(coins(), kStartCoins + 15 + role->decorationOutput);
}

// A paid customer still walking out when the player leaves for the next order's station is
// gone, out of sight and without a bubble, when the hall comes back.
TEST_F(HallDayScenario, ACustomerWalkingOutIsNotBroughtBackSeated) {
    RoleArmature* first = seatFirstCustomer();
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 20 && hall->getCustomers().size() < 2; ++i) seconds(1);
    ASSERT_GE(hall->getCustomers().size(), 2u);
    RoleArmature* second = hall->getCustomers()[1];
    ASSERT_TRUE(walkOn(second));
    hall->moveToScreenCenter(second);
    // A tap on a room still scrolling only stops it, and the tip bubble pulses: tap as a player
    // would until the guest goes.
    for (int i = 0; i < 8 && second->getRoleStatus() == ROLE_STATUS_AT_BAR; ++i) {
        seconds(1);
        tap(Widget::seekWidgetByName(second, "Image_Tip"));
    }
    ASSERT_TRUE(walkOn(second));
    ASSERT_EQ(second->getRoleStatus(), ROLE_STATUS_SEATED);

    hall->moveToScreenCenter(first);
    seconds(3);  // the room has scrolled to the first guest's seat
    orderAndServe(first, first->wantedSnack, true);
    seconds(10.5f);
    ASSERT_EQ(first->getRoleStatus(), ROLE_STATUS_CHECKOUT);
    hall->moveToScreenCenter(first);
    tap(Widget::seekWidgetByName(first, "Image_Checkout"));
    seconds(5.0f + 1.2f);
    ASSERT_EQ(first->getRoleStatus(), ROLE_STATUS_WALKING);

    hall->moveToScreenCenter(second);
    seconds(3);
    tap(Widget::seekWidgetByName(second, "Panel_Role"));
    seconds(1.5f);
    Form* list = UIManager::instance()->findForm(WINDOW_ID_COOK_LIST);
    ASSERT_NE(list, nullptr);
    tap(Widget::seekWidgetByName(list, "Btn_Ok"));
    seconds(3);
    ASSERT_NE(cafe->getCurrentForm(), WINDOW_ID_HALL);
    cafe->showWinForm(WINDOW_ID_HALL);
    frame();
    EXPECT_NE(first->getRoleStatus(), ROLE_STATUS_SEATED);
    EXPECT_FALSE(Widget::seekWidgetByName(first, "Image_Dialog")->isVisible());
    EXPECT_LT(first->getPosition().x, 0);  // out of the door, beyond the hall's left edge
}

// Two customers eating at once: the first one's end of eating stops its own eating loop and
// leaves the other's playing.
TEST_F(HallDayScenario, OneCustomersEndOfEatingLeavesTheOthersLoopPlaying) {
    for (int i = 0; i < 20 && hall->getCustomers().size() < 2; ++i) seconds(1);
    ASSERT_GE(hall->getCustomers().size(), 2u);
    for (RoleArmature* role : hall->getCustomers()) ASSERT_TRUE(walkOn(role));
    (void)audio->takeCalls();
    hall->getCustomers()[0]->showEat();
    seconds(3);
    hall->getCustomers()[1]->showEat();
    const auto started = audio->takeCalls();
    std::vector<engine::EffectHandle> loops;
    for (const auto& call : started)
        if (call.op == engine::AudioOp::PlayEffect && call.loop) loops.push_back(call.handle);
    ASSERT_EQ(loops.size(), 2u);
    seconds(7.5f);
    ASSERT_EQ(hall->getCustomers()[0]->getRoleStatus(), ROLE_STATUS_CHECKOUT);
    ASSERT_EQ(hall->getCustomers()[1]->getRoleStatus(), ROLE_STATUS_EATING);
    bool firstStopped = false;
    for (const auto& call : audio->takeCalls()) {
        EXPECT_NE(call.op, engine::AudioOp::StopAllEffects);
        if (call.op == engine::AudioOp::StopEffect) {
            EXPECT_NE(call.handle, loops[1]);
            firstStopped = firstStopped || call.handle == loops[0];
        }
    }
    EXPECT_TRUE(firstStopped);
    seconds(3.5f);
    bool secondStopped = false;
    for (const auto& call : audio->takeCalls())
        secondStopped =
            secondStopped || (call.op == engine::AudioOp::StopEffect && call.handle == loops[1]);
    EXPECT_TRUE(secondStopped);
}

}  // namespace
