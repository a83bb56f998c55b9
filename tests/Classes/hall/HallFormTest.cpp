// [hall][HallForm] the hall in a café scene on the shipped resources: the built room (scroll
// view as wide as the window, a snack view and a hidden dish per seat), the door on its
// notifications, the day's spawning by the 10 s timer up to the day's count with distinct seats
// and bar slots, the first stations and the payment rule. A picture of the open hall is saved
// when SNACK_SHOTS_DIR is set.
#include "hall/HallForm.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "Entity/SoundList.h"
#include "bridge/HostActivity.h"
#include "bridge/RecordingHost.h"
#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "data/SaveManage.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/ScrollView.h"
#include "frame/ContentForms.h"
#include "frame/GTools.h"
#include "frame/GameScene.h"
#include "frame/Notifications.h"
#include "frame/UIGuideForm.h"
#include "hall/NavMenuForm.h"
#include "hall/RoleArmature.h"
#include "stations/FinalSnake.h"
#include "support/CafeFixture.h"
#include "support/GuideTouches.h"

namespace {

using engine::ui::Widget;

class HallFormTest : public testing_support::CafeTest {
protected:
    static bool played(int id) {
        const std::vector<int> ids = SoundManage::instance()->takePlayedSounds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

TEST_F(HallFormTest, BuildsTheRoomForTheWindow) {
    HallForm* hall = openCafe(1);
    ASSERT_NE(hall, nullptr);
    auto* view =
        dynamic_cast<engine::ui::ScrollView*>(Widget::seekWidgetByName(hall, "ScrollView_Game"));
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->getContentSize().width, hall->getWindowSize().width);
    for (int seat = 1; seat <= HallForm::kSeats; ++seat) {
        ASSERT_NE(hall->getSeatSnack(seat), nullptr) << seat;
        EXPECT_FALSE(hall->getSeatSnack(seat)->isVisible());
        ASSERT_NE(hall->getSeatDish(seat), nullptr) << seat;
        EXPECT_FALSE(hall->getSeatDish(seat)->isVisible());
        EXPECT_EQ(HallDishWashing::deskOf(seat), (seat + 1) / 2);
    }
    EXPECT_EQ(hall->getHallMode(), HALL_MODE_NEW_DAY);
}

TEST_F(HallFormTest, AWideScreenScrollsToTheFarEndOfTheRoom) {
    openFrame(1920, 1080);
    HallForm* hall = openCafe(1);
    ASSERT_NE(hall, nullptr);
    auto* view =
        dynamic_cast<engine::ui::ScrollView*>(Widget::seekWidgetByName(hall, "ScrollView_Game"));
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->getContentSize().width, hall->getWindowSize().width);
    engine::Node* desk = Widget::seekWidgetByName(hall, "Img_Desk4");
    ASSERT_NE(desk, nullptr);
    hall->moveToScreenCenter(desk);
    const float limit =
        hall->getWindowSize().width / hall->getWindowSize().height < 1.65f ? -1370.0f : -1250.0f;
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, limit);
    auto* game = Widget::seekWidgetByName(hall, "Panel_Game");
    ASSERT_NE(game, nullptr);
    EXPECT_FLOAT_EQ(game->getPositionX(), limit);
    EXPECT_TRUE(Widget::seekWidgetByName(hall, "Panel_ToTip0")->isVisible());
    EXPECT_FALSE(Widget::seekWidgetByName(hall, "Panel_ToTip1")->isVisible());
    seconds(1);  // before the morning's check-in brings the room back to the door
    shot("hall_form_wide_far_end");
}

TEST_F(HallFormTest, TheDoorPlaysItsSoundOnItsNotifications) {
    HallForm* hall = openCafe(1);
    ASSERT_NE(hall, nullptr);
    (void)SoundManage::instance()->takePlayedSounds();
    engine::NotificationCenter::instance().post(ENotify_OpenDoor);
    EXPECT_TRUE(played(65));
    engine::NotificationCenter::instance().post(ENotify_CloseDoor);
    EXPECT_TRUE(played(65));
}

TEST_F(HallFormTest, SpawnsEveryTenSecondsUpToTheDaysCount) {
    HallForm* hall = openCafe(1);  // three guests on day 1
    ASSERT_NE(hall, nullptr);
    seconds(1.6f);
    EXPECT_NE(hall->getPopNode(), nullptr);  // the check-in card; nobody comes in before opening
    EXPECT_TRUE(hall->getCustomers().empty());
    hall->shopOpened();
    EXPECT_EQ(hall->getHallMode(), HALL_MODE_OPEN);
    EXPECT_EQ(hall->getPopNode(), nullptr);
    EXPECT_EQ(hall->getCustomers().size(), 1u);
    seconds(9.9f);
    EXPECT_EQ(hall->getCustomers().size(), 1u);
    seconds(0.2f);
    EXPECT_EQ(hall->getCustomers().size(), 2u);
    seconds(10);
    EXPECT_EQ(hall->getCustomers().size(), 3u);
    seconds(30);
    ASSERT_EQ(hall->getCustomers().size(), 3u);
    std::set<int> seats, slots, roles;
    for (RoleArmature* role : hall->getCustomers()) {
        seats.insert(role->seatNo);
        slots.insert(role->barTag);
        roles.insert(role->getRole()->id);
        EXPECT_EQ(role->goPathId, 2 * role->seatNo - 1);
        EXPECT_EQ(role->backPathId, 2 * role->seatNo);
        EXPECT_GE(role->wantedSnack, 1);
        EXPECT_LE(role->wantedSnack, 6);
        EXPECT_TRUE(hall->isBarBusy(role->barTag));
    }
    EXPECT_EQ(seats.size(), 3u);
    EXPECT_EQ(slots.size(), 3u);
    EXPECT_EQ(roles.size(), 3u);  // a new face each while there is one
    shot("hall_form_open");
}

TEST_F(HallFormTest, AFullBarLetsNobodyInUntilATipIsTapped) {
    HallForm* hall = openForService(5);  // seven guests
    ASSERT_NE(hall, nullptr);
    seconds(50);
    ASSERT_EQ(hall->getCustomers().size(), 4u);
    for (int slot = 1; slot <= HallForm::kBarSlots; ++slot) EXPECT_TRUE(hall->isBarBusy(slot));
    EXPECT_EQ(hall->getRandomBarTag(), 0);
}

TEST_F(HallFormTest, ReturningFromAStationSpawnsAtOnceAndRestartsTheTimer) {
    HallForm* hall = openForService(2);  // four guests
    ASSERT_NE(hall, nullptr);
    ASSERT_EQ(hall->getCustomers().size(), 1u);
    RoleArmature* first = hall->getCustomers().front();
    seconds(3);
    cafe->showWinForm(HallForm::firstStationOf(4));
    EXPECT_EQ(cafe->getCurrentForm(), 21);
    seconds(2);  // the loading screen; the donut station is not built here
    cafe->showWinForm(WINDOW_ID_HALL);
    frame();
    EXPECT_EQ(hall->getCustomers().size(), 2u);
    // The first customer stands where it was walking to: at its bar slot with the tip.
    EXPECT_EQ(first->getRoleStatus(), ROLE_STATUS_AT_BAR);
    seconds(9.7f);
    EXPECT_EQ(hall->getCustomers().size(), 2u);
    seconds(0.5f);
    EXPECT_EQ(hall->getCustomers().size(), 3u);
}

TEST_F(HallFormTest, FirstStationsAndPayment) {
    EXPECT_EQ(HallForm::firstStationOf(1), 14);
    EXPECT_EQ(HallForm::firstStationOf(2), 9);
    EXPECT_EQ(HallForm::firstStationOf(3), 13);
    EXPECT_EQ(HallForm::firstStationOf(4), 21);
    EXPECT_EQ(HallForm::firstStationOf(5), 17);
    EXPECT_EQ(HallForm::firstStationOf(6), 19);
    EXPECT_EQ(HallForm::firstStationOf(0), 0);
    EXPECT_EQ(HallForm::firstStationOf(7), 0);
    EXPECT_EQ(HallForm::paymentOf(2, 0), 15);
    EXPECT_EQ(HallForm::paymentOf(3, 0), 20);
    EXPECT_EQ(HallForm::paymentOf(3, 7), 27);
}

// The customer at the bar is out of the window when the room is scrolled to its far end (where
// the arrow back shows) or half-way (where no arrow shows): the hand shows the way inside the
// window, by the arrow or a slide across the room, and copying it reaches the tip.
TEST_F(HallFormTest, ACustomerOutOfTheWindowIsShownTheWayToItsTip) {
    for (const auto& [arrowTaps, w, h] : {std::tuple{2, 960, 640},
                                          {1, 960, 640},
                                          {1, 1920, 1080},
                                          {1, 2400, 1080},
                                          {1, 2048, 1536}}) {
        openFrame(w, h);
        HallForm* hall = openForService(2);
        ASSERT_NE(hall, nullptr);
        RoleArmature* guest = hall->getCustomers().front();
        for (int i = 0; i < 1800 && !guest->isArrivedAtBar(); ++i) frame();
        ASSERT_TRUE(guest->isArrivedAtBar());
        for (int i = 0; i < arrowTaps; ++i) hall->scrollByArrow(1);
        seconds(2.1f);
        ASSERT_LT(GTools::toWorldPoint(guest).x, 0) << arrowTaps;
        auto* overlay = dynamic_cast<UIGuideForm*>(cafe->getGuideForm());
        const engine::Size window = hall->getWindowSize();
        int follows = 0;
        for (; follows < 6 && !guest->hasPassedBar(); ++follows) {
            ASSERT_FALSE(overlay->getGesture().points.empty()) << arrowTaps << " " << follows;
            if (follows == 0)
                shot("hall_way_to_a_customer_" + std::to_string(arrowTaps) + "_" +
                     std::to_string(w) + "x" + std::to_string(h));
            const engine::Vec2 start = overlay->getGesture().points.front();
            EXPECT_TRUE(start.x >= 0 && start.x <= window.width && start.y >= 0 &&
                        start.y <= window.height)
                << arrowTaps << " " << follows;
            testing_support::followHint(*overlay);
            // The room glides to a stop after a slide; the next hint comes 2 s after that.
            seconds(0.5f);
            for (int i = 0; i < 600 && overlay->getGesture().points.empty(); ++i) frame();
        }
        EXPECT_TRUE(guest->hasPassedBar()) << arrowTaps;  // its tip was tapped
        EXPECT_GE(follows, 2) << arrowTaps;               // the way, then the tip
    }
}

}  // namespace

// The café left for the title while a customer's stars are showing: the customer goes with the
// hall, its rating's unfinished payment does not keep it alive.
TEST_F(HallFormTest, ACustomerRatingWhenTheCafeIsLeftGoesWithIt) {
    ASSERT_NE(openForService(1), nullptr);
    ASSERT_FALSE(hall->getCustomers().empty());
    RoleArmature* guest = hall->getCustomers().front();
    const int id = guest->getCustomerId();
    hall->onTouchHeroChecoutCallback(guest, Widget::TouchEventType::ENDED);
    seconds(0.8f);
    ASSERT_GT(guest->starCount, 0);  // the stars are up, the payment waits for them
    engine::Director::instance().replaceScene(engine::Scene::create());
    cafe = nullptr;
    hall = nullptr;
    frames(3);
    EXPECT_EQ(RoleArmature::findCustomer(id), nullptr);
}
