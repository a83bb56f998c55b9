// [hall][day] the café's day in a café scene on the shipped resources, played by injected
// touches: the morning check-in card (only a downward swipe of 100 or more punches it; the
// morning time is stamped), the floor cleaned with the cleaner, the day's preparation (the
// window on odd days, nothing on even days), the open sign and its button opening the café;
// and the evening: the closing check-in stamping both times, the close sign counting the day
// before it is put away, and the night. Shots of each step go to $SNACK_SHOTS_DIR.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Clock.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frame/Notifications.h"
#include "hall/NightSceneForm.h"
#include "support/Bursts.h"
#include "support/CafeDayMoves.h"
#include "support/CafeFixture.h"
#include "support/GuideTouches.h"

namespace {

using engine::ui::Widget;
using testing_support::cleanFloor;
using testing_support::signButton;
using testing_support::swipeCard;

constexpr double kMorning = 1767252600;  // 2026-01-01 07:30 UTC

class HallDayCycleTest : public testing_support::CafeTest {
protected:
    void SetUp() override {
        CafeTest::SetUp();
        engine::Clock::instance().setVirtual(kMorning);
    }
    void TearDown() override {
        CafeTest::TearDown();
        engine::Clock::instance().setReal();
    }
    static std::vector<int> sounds() { return SoundManage::instance()->takePlayedSounds(); }
    static bool has(const std::vector<int>& ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    Widget* pop(const char* name) const {
        return hall->getPopNode() ? Widget::seekWidgetByName(hall->getPopNode(), name) : nullptr;
    }
    Widget* part(const char* name) const { return Widget::seekWidgetByName(hall, name); }
    bool hallMenuShown() const {
        Widget* menu = Widget::seekWidgetByName(cafe->getNavForm(), "Panel_HallMenu");
        return menu && menu->isVisible();
    }
    std::string text(const char* name) const {
        auto* label = dynamic_cast<engine::ui::Text*>(pop(name));
        return label && label->isVisible() ? label->getString() : "";
    }
    UIGuideForm* guide() const { return dynamic_cast<UIGuideForm*>(cafe->getGuideForm()); }
    // The hall of that day with the morning's card punched and its pop-up gone.
    void punchIn(int day) {
        ASSERT_NE(openCafe(day), nullptr);
        seconds(1.6f);
        swipeCard(hall, 150);
        seconds(1 + 1.5f + 1 + 2 + 0.4f);
        ASSERT_EQ(hall->getPopNode(), nullptr);
    }
    // ...and the floor cleaned.
    void cleanTheFloor(int day) {
        punchIn(day);
        seconds(1.1f);  // the cleaner rolls in
        cleanFloor(hall);
        seconds(1.1f);
    }
    // The open sign on screen, its button popped in, tapped.
    void putTheSignAway() {
        seconds(1.5f);
        ASSERT_NE(signButton(hall), nullptr);
        tap(signButton(hall));
        seconds(0.4f);
    }
};

TEST_F(HallDayCycleTest, TheDayBeginsWithTheCheckInCard) {
    ASSERT_NE(openCafe(1), nullptr);
    (void)sounds();
    seconds(1.6f);
    EXPECT_TRUE(has(sounds(), 502));
    ASSERT_NE(hall->getPopNode(), nullptr);
    EXPECT_TRUE(part("Panel_Pop")->isVisible());
    EXPECT_FALSE(pop("Label_CheckIn_Time")->isVisible());
    EXPECT_FALSE(pop("Label_CheckIn_Time_2")->isVisible());
    Widget* clock = pop("Img_CheckIn");
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->getOpacity(), 0);
    EXPECT_NE(dynamic_cast<engine::SkeletonAnimation*>(clock->getChildByTag(1000)), nullptr);
    EXPECT_FALSE(hallMenuShown());
    EXPECT_FLOAT_EQ(part("Panel_Game")->getPositionX(), 0);
    EXPECT_TRUE(hall->getCustomers().empty());
    EXPECT_EQ(hall->getHallMode(), HALL_MODE_NEW_DAY);
    seconds(1.1f);
    ASSERT_NE(guide(), nullptr);
    EXPECT_TRUE(guide()->getHand()->isVisible());  // the hand shows the swipe
    shot("day_check_in_card");
}

// Under the check-in card's dim nothing stays bright: the menu bar's calendar goes and the
// scroll arrows are drawn below the pop-up.
TEST_F(HallDayCycleTest, NothingStaysBrightOverTheCheckInCard) {
    ASSERT_NE(openCafe(1), nullptr);
    seconds(1.6f);
    ASSERT_NE(hall->getPopNode(), nullptr);
    EXPECT_FALSE(visible("Img_Calendar"));
    EXPECT_GT(part("Panel_Pop")->getLocalZOrder(), part("Panel_ToTip1")->getLocalZOrder());
    EXPECT_GT(part("Panel_Pop")->getLocalZOrder(), part("Panel_ToTip0")->getLocalZOrder());
}

TEST_F(HallDayCycleTest, OnlyADownwardSwipeOfAHundredPunchesTheCard) {
    struct Case {
        float down;
        bool punches;
    };
    for (const Case c : {Case{0, false}, Case{99, false}, Case{-150, false}, Case{100, true}}) {
        SCOPED_TRACE(c.down);
        ASSERT_NE(openCafe(1), nullptr);
        seconds(1.6f);
        Widget* card = pop("Img_CheckIn_Page");
        ASSERT_NE(card, nullptr);
        const engine::Vec2 home = card->getPosition();
        (void)sounds();
        swipeCard(hall, c.down);
        EXPECT_EQ(has(sounds(), 61), c.punches);
        EXPECT_EQ(card->isTouchEnabled(), !c.punches);
        seconds(1);
        EXPECT_NEAR(card->getPositionY(), home.y - (c.punches ? 200 : 0), 0.5f);
    }
}

TEST_F(HallDayCycleTest, PunchingInStampsTheMorningAndStartsTheFloorCleaning) {
    ASSERT_NE(openCafe(1), nullptr);
    seconds(1.6f);
    swipeCard(hall, 150);
    seconds(1 + 1.5f + 0.1f);
    EXPECT_EQ(hall->getOpenTime(), "07:30");
    EXPECT_EQ(text("Label_CheckIn_Time"), "07:30");
    EXPECT_EQ(text("Label_CheckIn_Time_2"), "");
    shot("day_check_in_stamped");
    seconds(1 + 2 + 0.4f);
    EXPECT_EQ(hall->getPopNode(), nullptr);
    EXPECT_TRUE(hallMenuShown());
    EXPECT_EQ(hall->getGuideType(), 1);
    EXPECT_TRUE(part("Panel_Clearing")->isVisible());
    EXPECT_TRUE(part("Panel_Cleaner")->isVisible());
    EXPECT_TRUE(part("Panel_Cleaner")->isTouchEnabled());
    EXPECT_EQ(hall->getHallMode(), HALL_MODE_NEW_DAY);
    seconds(1.1f + 2.1f);
    EXPECT_TRUE(guide()->getHand()->isVisible());  // from the cleaner to a dirty spot
    shot("day_floor_dirty");
}

TEST_F(HallDayCycleTest, TheCleanerTakesEverySpotAndTheWindowIsOddDaysTask) {
    punchIn(1);
    seconds(1.1f);
    (void)sounds();
    cleanFloor(hall);
    const std::vector<int> played = sounds();
    EXPECT_TRUE(has(played, 63));  // the vacuum's hum
    EXPECT_TRUE(has(played, 77));  // all clean
    EXPECT_FALSE(part("Panel_Clearing")->isVisible());
    EXPECT_FALSE(part("Panel_Pop")->isVisible());
    EXPECT_FALSE(part("Panel_Cleaner")->isTouchEnabled());
    seconds(1.1f);
    EXPECT_EQ(hall->getHallMode(), HALL_MODE_PREPARING);
    EXPECT_EQ(hall->getPendingTasks(), std::vector<int>{8});
    Widget* window = part("Panel_Window");
    ASSERT_NE(window->getChildByTag(8), nullptr);  // the tip bubble on the window
    EXPECT_TRUE(Widget::seekWidgetByName(window, "Img_Window_Dirt")->isVisible());
    seconds(2.1f);  // the hand taps the arrow that leads to the window, then the window
    ASSERT_TRUE(guide()->getClick()->isVisible());
    const engine::Rect arrow = GTools::toWorldRect(part("Panel_ToTip1"));
    EXPECT_TRUE(arrow.containsPoint(guide()->getClick()->getPosition()));
    hall->moveToScreenCenter(window);
    hall->showGuide();
    seconds(2.1f);
    EXPECT_TRUE(GTools::toWorldRect(window).containsPoint(guide()->getClick()->getPosition()));
    shot("day_window_hint");

    engine::NotificationCenter::instance().post(ENotify_FinishPrepareWindowClean, 8);
    EXPECT_EQ(window->getChildByTag(8), nullptr);
    EXPECT_FALSE(Widget::seekWidgetByName(window, "Img_Window_Dirt")->isVisible());
    EXPECT_EQ(hall->getHallMode(), HALL_MODE_OPEN);
    EXPECT_TRUE(hall->getPendingTasks().empty());
    seconds(1.1f);
    EXPECT_NE(pop("Panel_Board"), nullptr);  // the open sign
}

// Following the hint: a tap on the arrow it shows takes the room towards the window, until the
// hint taps the window itself.
TEST_F(HallDayCycleTest, TheArrowTheHintTapsLeadsToTheWindow) {
    punchIn(1);
    seconds(1.1f);
    cleanFloor(hall);
    seconds(1.1f + 2.1f);
    Widget* window = part("Panel_Window");
    Widget* arrow = part("Panel_ToTip1");
    int taps = 0;
    for (; taps < 4; ++taps) {
        ASSERT_TRUE(guide()->getClick()->isVisible());
        const engine::Vec2 hint = guide()->getClick()->getPosition();
        if (GTools::toWorldRect(window).containsPoint(hint)) break;
        ASSERT_TRUE(arrow->isVisible() && GTools::toWorldRect(arrow).containsPoint(hint));
        tap(arrow);
        seconds(2.1f);
    }
    EXPECT_GE(taps, 1);
    EXPECT_LT(taps, 4);
    EXPECT_TRUE(GTools::toWorldRect(window).containsPoint(guide()->getClick()->getPosition()));
}

// The floor cleaned by a newcomer who only copies the hand, on every screen shape: each slide
// takes the spot it heads for (and may pass over another), so six slides at most clean it.
TEST_F(HallDayCycleTest, CopyingTheHandCleansTheFloorAtEverySize) {
    for (const auto& [w, h] : {std::pair{960, 640}, {1920, 1080}, {2400, 1080}, {2048, 1536}}) {
        openFrame(w, h);
        punchIn(1);
        seconds(1.1f);  // the cleaner rolls in
        int slides = 0;
        for (; slides < 12 && part("Panel_Clearing")->isVisible(); ++slides) {
            seconds(2.1f);
            ASSERT_EQ(guide()->getGesture().kind, GuideGesture::Kind::Track) << w << "x" << h;
            if (slides == 0) shot("day_floor_hint_" + std::to_string(w) + "x" + std::to_string(h));
            // Where the slide ends, the cleaner's mouth sits on the middle of a dirty spot.
            Widget* cleaner = part("Panel_Cleaner");
            const engine::Vec2 mouthFromGrip =
                testing_support::worldCentre(Widget::seekWidgetByName(cleaner, "Panel_Collision")) -
                GTools::toWorldPoint(cleaner);
            const engine::Vec2 mouth = guide()->getGesture().points.back() + mouthFromGrip;
            bool onSpot = false;
            for (int i = 1; i <= 6; ++i) {
                Widget* spot = part(("Img_Dirty_" + std::to_string(i)).c_str());
                onSpot = onSpot || (spot && spot->isVisible() &&
                                    mouth.distance(testing_support::worldCentre(spot)) < 2);
            }
            EXPECT_TRUE(onSpot) << w << "x" << h << " slide " << slides;
            ASSERT_TRUE(testing_support::followHint(*guide()));
            seconds(0.6f);
        }
        EXPECT_FALSE(part("Panel_Clearing")->isVisible()) << w << "x" << h;
        EXPECT_LE(slides, 6) << w << "x" << h;  // at most one a spot
    }
}

// Every spot of the floor goes with its own sound, the last one too.
TEST_F(HallDayCycleTest, EverySpotGoesWithItsSound) {
    punchIn(1);
    seconds(1.1f);
    (void)sounds();
    cleanFloor(hall);
    seconds(1);
    const std::vector<int> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), 72), 6);
}

TEST_F(HallDayCycleTest, SpotsStillDirtyKeepTheCleaningGoing) {
    punchIn(1);
    seconds(1.1f);
    Widget* cleaner = part("Panel_Cleaner");
    const engine::Vec2 rest = cleaner->getPosition();
    testing_support::fingerDrag(testing_support::worldCentre(cleaner),
                                testing_support::worldCentre(cleaner) + engine::Vec2{0, 300});
    seconds(0.3f);
    EXPECT_TRUE(part("Panel_Clearing")->isVisible());
    EXPECT_TRUE(cleaner->isTouchEnabled());
    EXPECT_EQ(cleaner->getPosition(), rest);  // back where it waits
}

TEST_F(HallDayCycleTest, AnEvenDayOpensWithoutTheWindow) {
    cleanTheFloor(2);
    EXPECT_EQ(part("Panel_Window")->getChildByTag(8), nullptr);
    EXPECT_EQ(hall->getHallMode(), HALL_MODE_OPEN);
    EXPECT_TRUE(hall->getCustomers().empty());
    seconds(1.1f);
    ASSERT_NE(pop("Panel_Board"), nullptr);
    EXPECT_TRUE(testing_support::hasBurst(hall, "particle/effect_wancheng_star.plist", 14));
    EXPECT_FALSE(hallMenuShown());
    EXPECT_EQ(pop("Img_Center")->getOpacity(), 0);
    seconds(0.2f);
    shot("day_open_sign_swinging");
    (void)sounds();
    putTheSignAway();
    EXPECT_TRUE(has(sounds(), 515));
    EXPECT_EQ(hall->getPopNode(), nullptr);
    EXPECT_FALSE(part("Panel_Pop")->isVisible());
    EXPECT_TRUE(hallMenuShown());
    EXPECT_EQ(hall->getCustomers().size(), 1u);
    seconds(10);
    EXPECT_EQ(hall->getCustomers().size(), 2u);
}

// A player who only watches the sign is shown its button: the hand taps it two seconds after
// it popped in, and copying the tap puts the sign away (the café opens, or the day ends).
TEST_F(HallDayCycleTest, TheHandTapsTheSignsButtonAndCopyingItPutsTheSignAway) {
    cleanTheFloor(2);
    seconds(1.1f);  // the open sign swings in
    ASSERT_NE(signButton(hall), nullptr);
    for (const bool opening : {true, false}) {
        seconds(2.0f);  // the button pops in after 1 s, its hint follows 2 s later
        EXPECT_EQ(guide()->getGesture().kind, GuideGesture::Kind::None) << opening;
        // (A customer of the test's short day walking in can put the still moment off.)
        for (int i = 0; i < 600 && guide()->getGesture().kind == GuideGesture::Kind::None; ++i)
            frame();
        ASSERT_EQ(guide()->getGesture().kind, GuideGesture::Kind::Click) << opening;
        EXPECT_TRUE(GTools::toWorldRect(signButton(hall))
                        .containsPoint(guide()->getGesture().points.front()));
        shot(opening ? "day_open_sign_hint" : "day_close_sign_hint");
        ASSERT_TRUE(testing_support::followHint(*guide()));
        EXPECT_EQ(guide()->getGesture().kind, GuideGesture::Kind::None);
        seconds(0.4f);
        if (opening) {
            EXPECT_EQ(hall->getPopNode(), nullptr);
            EXPECT_EQ(hall->getCustomers().size(), 1u);  // the café is open
            hall->showCheckInLayer(true);
            seconds(0.3f);
            swipeCard(hall, 150);
            for (int i = 0; i < 600 && !signButton(hall); ++i) frame();  // the close sign
            ASSERT_NE(signButton(hall), nullptr);
        } else {
            EXPECT_EQ(hall->getHallMode(), HALL_MODE_CLOSING);
        }
    }
}

// On every screen shape the hand taps the middle of the sign's button, inside the window.
TEST_F(HallDayCycleTest, TheSignsHandSitsOnItsButtonAtEverySize) {
    for (const auto& [w, h] : {std::pair{1920, 1080}, {2400, 1080}, {2048, 1536}}) {
        openFrame(w, h);
        cleanTheFloor(2);
        seconds(1.1f + 3.2f);
        ASSERT_NE(signButton(hall), nullptr) << w << "x" << h;
        ASSERT_EQ(guide()->getGesture().kind, GuideGesture::Kind::Click) << w << "x" << h;
        const engine::Vec2 hint = guide()->getGesture().points.front();
        const engine::Rect button = GTools::toWorldRect(signButton(hall));
        EXPECT_NEAR(hint.x, button.getMidX(), 1) << w << "x" << h;
        EXPECT_NEAR(hint.y, button.getMidY(), 1) << w << "x" << h;
        EXPECT_TRUE(hint.x > 0 && hint.x < hall->getWindowSize().width);
        shot("day_open_sign_hint_" + std::to_string(w) + "x" + std::to_string(h));
    }
}

TEST_F(HallDayCycleTest, TheEveningStampsBothTimesAndTheCloseSignCountsTheDay) {
    cleanTheFloor(2);
    seconds(1.1f);
    putTheSignAway();
    engine::Clock::instance().advance(9 * 3600 + 15 * 60);  // 16:45
    hall->showCheckInLayer(true);
    seconds(0.3f);
    EXPECT_EQ(text("Label_CheckIn_Time"), "07:30");
    EXPECT_EQ(text("Label_CheckIn_Time_2"), "");
    swipeCard(hall, 150);
    seconds(1 + 1.5f + 0.1f);
    EXPECT_EQ(text("Label_CheckIn_Time"), "07:30");
    EXPECT_EQ(text("Label_CheckIn_Time_2"), "16:45");
    shot("day_check_out_stamped");
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 0), 2);
    seconds(1 + 2 + 0.4f);
    // The close sign is up and the day already counted.
    ASSERT_NE(pop("Panel_Board"), nullptr);
    EXPECT_TRUE(testing_support::hasBurst(hall, "animation/effect_wancheng_star.plist", 14));
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 0), 3);
    seconds(1.5f);
    shot("day_close_sign");
    tap(signButton(hall));
    seconds(0.4f);
    EXPECT_EQ(hall->getHallMode(), HALL_MODE_CLOSING);
    seconds(0.5f + 1.1f);
    EXPECT_NE(dynamic_cast<NightScene*>(engine::Director::instance().getRunningScene()), nullptr);
}

// A day count damaged to the largest number the save holds is counted on no further: the close
// sign keeps it instead of wrapping it round to a negative day.
TEST_F(HallDayCycleTest, TheCloseSignKeepsADayCountThatCannotGrow) {
    const int last = std::numeric_limits<int>::max();
    ASSERT_NE(openForService(last), nullptr);
    SaveManage::instance()->setIntSave(SAVE_ID_INT_GAME_DAYS, last);
    hall->showCheckInLayer(true);
    seconds(0.3f);
    swipeCard(hall, 150);
    seconds(1 + 1.5f + 1 + 2 + 0.4f);
    ASSERT_NE(pop("Panel_Board"), nullptr);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 0), last);
}

// The title in the middle of a day, then the start sign again: the same day from its check-in,
// with a fresh set of customers, the coins kept and the day not counted.
TEST_F(HallDayCycleTest, LeavingForTheTitleMidDayStartsTheSameDayAgain) {
    ASSERT_NE(openForService(2), nullptr);
    ASSERT_EQ(hall->getCustomers().size(), 1u);
    SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 40);
    engine::Director::instance().replaceScene(engine::Scene::create());  // the title
    frames(2);
    cafe = GameScene::create();  // what the start sign builds
    engine::Director::instance().replaceScene(cafe);
    frame(0);
    hall = dynamic_cast<HallForm*>(cafe->getHallForm());
    ASSERT_NE(hall, nullptr);
    seconds(1.6f);
    EXPECT_NE(pop("Img_CheckIn_Page"), nullptr);
    EXPECT_EQ(hall->getHallMode(), HALL_MODE_NEW_DAY);
    EXPECT_TRUE(hall->getCustomers().empty());
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 0), 2);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0), 40);
}

}  // namespace
