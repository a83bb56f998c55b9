// [rewards][RoundCoinForm] the prize wheel by touches in the café: opened from the menu bar, the
// first spin free of limits, the prize paid once after the spin with the reward pop-up, the
// 180 s between spins, ten spins a day by the day of the month, the reasons the button rests,
// rewards that do not count, a close mid-spin, and pictures of the wheel.
#include "rewards/RoundCoinForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>

#include "app/GameApp.h"
#include "bridge/HostActivity.h"
#include "data/SaveManage.h"
#include "engine/core/Clock.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/Text.h"
#include "frame/GTools.h"
#include "frame/Notifications.h"
#include "frame/UIManager.h"
#include "rewards/BuySuccessForm.h"
#include "support/CafeFixture.h"

namespace {

using engine::ui::Widget;

constexpr int kRoundClock = 1'700'000'000;
constexpr const char* kPlacement = "coin_round_video";

class RoundCoinFormTest : public testing_support::CafeTest {
protected:
    void SetUp() override {
        CafeTest::SetUp();
        engine::Clock::instance().setVirtual(kRoundClock);
        host->answer("isHaveInspiration", true);
    }
    void TearDown() override {
        CafeTest::TearDown();
        engine::Clock::instance().setReal();
    }
    // The café open for service (the morning's time card keeps the menu bar from touches), then
    // the wheel from the menu bar's entry.
    RoundCoinForm* openWheel() {
        if (!cafe && !openForService(1)) return nullptr;
        Widget* round = find("Panel_RoundCoin");
        EXPECT_TRUE(round && round->isVisible());
        if (!round) return nullptr;
        tap(Widget::seekWidgetByName(round, "Btn_FreeCoin"));
        seconds(0.6f);

        return wheel();
    }
    static RoundCoinForm* wheel() {
        return dynamic_cast<RoundCoinForm*>(UIManager::instance()->findForm(WINDOW_ID_ROUND_COIN));
    }
    // The game's clock moves on, then a frame lets the once-a-second update see it.
    static void later(int secondsLater) {
        engine::Clock::instance().advance(secondsLater);
        frames(2, 0.6f);
    }
    // A widget of the wheel (the hall has an "Img_Sd" of its own).
    static Widget* part(const char* name) {
        RoundCoinForm* form = wheel();
        return form ? Widget::seekWidgetByName(form, name) : nullptr;
    }
    static std::string text(const char* name) {
        auto* label = dynamic_cast<engine::ui::Text*>(part(name));
        return label ? label->getString() : "<none>";
    }
    static bool startUsable() {
        Widget* start = part("Btn_Start");
        Widget* shade = part("Img_Sd");
        return start && shade && start->isTouchEnabled() && !shade->isVisible();
    }
    // Taps the start button; true when that asked the host for the wheel's video.
    bool tapStart() {
        (void)host->takeNewCalls();
        tap(part("Btn_Start"));
        for (const snack::HostCall& call : host->takeNewCalls())
            if (call.method == "showInspiration" && call.argument == kPlacement) return true;
        return false;
    }
    // The host's report arrives on the game's thread with the next frame.
    static void videoWatched() {
        snack::HostActivity::onAdClickedReward(kPlacement);
        frame();
    }
    // Taps the reward pop-up away once it may be closed.
    static void closePopup() {
        Form* popup = UIManager::instance()->findForm(WINDOW_ID_BUY_SUCCESS);
        if (!popup) return;
        seconds(1.1f);
        tap(Widget::seekWidgetByName(popup, "Panel_Game"));
        seconds(0.5f);
        EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_BUY_SUCCESS), nullptr);
    }
    static int coins() { return SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0); }
    static int spinsToday() {
        return SaveManage::instance()->getIntSave(SAVE_ID_INT_ROUND_VIEW_TIMES, 0);
    }
    static int today() { return GTools::currentDate()[1]; }
    // A spin already made today at `when`, `spins` of them.
    static void spentToday(int spins, int when) {
        SaveManage* save = SaveManage::instance();
        save->setBoolSave(SAVE_ID_BOOL_IS_FIRST_ROUND, false);
        save->setIntSave(SAVE_ID_INT_ROUND_VIEW_TIMES, spins);
        save->setIntSave(SAVE_ID_INT_ROUND_VIEW_DAY, today());
        save->setIntSave(SAVE_ID_INT_ROUND_COIN_LAST_TIME, when);
    }
};

}  // namespace

TEST_F(RoundCoinFormTest, PrizesAndTheirBandsFollowTheTable) {
    const struct {
        int draw, prize, band;
    } cases[] = {{1, 5, 1},    {59, 5, 1},   {60, 15, 181}, {79, 15, 181},
                 {80, 30, 89}, {94, 30, 89}, {95, 60, 269}, {100, 60, 269}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundCoinForm::prizeOfDraw(c.draw), c.prize) << c.draw;
        EXPECT_EQ(RoundCoinForm::bandStart(c.prize), c.band) << c.prize;
    }
    EXPECT_EQ(RoundCoinForm::bandStart(7), -1);
}

TEST_F(RoundCoinFormTest, TheFirstSpinFromTheMenuBarPaysOnceAfterTheWheelStops) {
    SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 100);
    RoundCoinForm* form = openWheel();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(startUsable());
    EXPECT_EQ(text("Txt_Times"), "10/10");
    ASSERT_TRUE(tapStart());
    EXPECT_FALSE(part("Btn_Start")->isTouchEnabled());  // one video at a time
    videoWatched();
    EXPECT_FALSE(SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_FIRST_ROUND, true));
    EXPECT_EQ(spinsToday(), 1);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_ROUND_COIN_LAST_TIME, 0), kRoundClock);
    EXPECT_EQ(text("Txt_Times"), "9/10");
    EXPECT_EQ(text("Txt_Info"), "3:00");  // the wait shows while the wheel turns
    EXPECT_FALSE(startUsable());
    seconds(10.4f);
    EXPECT_EQ(coins(), 100);
    seconds(0.2f);
    const int prize = coins() - 100;
    ASSERT_NE(RoundCoinForm::bandStart(prize), -1) << "paid " << prize;
    // at rest inside the prize's band, after ten or more full turns
    const float rotation = form->getWheel()->getRotation();
    EXPECT_GE(rotation, 3600);
    const int angle = static_cast<int>(std::lround(rotation)) % 360;
    EXPECT_GE(angle, RoundCoinForm::bandStart(prize));
    EXPECT_LE(angle, RoundCoinForm::bandStart(prize) + 88);
    auto* popup =
        dynamic_cast<BuySuccessForm*>(UIManager::instance()->findForm(WINDOW_ID_BUY_SUCCESS));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getNumber(), prize);
    seconds(20);
    EXPECT_EQ(coins(), 100 + prize);  // once
}

// From a spin in 2023, one 60 s before 2^31 s (the wait ends after it) and one in 2100.
class RoundCoinCoolDownTest : public RoundCoinFormTest,
                              public testing::WithParamInterface<int64_t> {};

INSTANTIATE_TEST_SUITE_P(Clocks, RoundCoinCoolDownTest,
                         testing::Values(int64_t{kRoundClock}, int64_t{2'147'483'648} - 60,
                                         int64_t{4'102'444'800}));

TEST_P(RoundCoinCoolDownTest, SpinsAreAtLeastThreeMinutesApart) {
    const int64_t start = GetParam();
    engine::Clock::instance().setVirtual(static_cast<double>(start));
    ASSERT_NE(openWheel(), nullptr);
    ASSERT_TRUE(tapStart());
    videoWatched();
    EXPECT_EQ(SaveManage::instance()->getInt64Save(SAVE_ID_INT_ROUND_COIN_LAST_TIME, 0),
              GTools::currentMachineTime());
    const int64_t spun = GTools::currentMachineTime();
    seconds(11);
    closePopup();
    later(179);
    EXPECT_EQ(GTools::currentMachineTime() - spun, 179);
    EXPECT_FALSE(startUsable());
    EXPECT_EQ(text("Txt_Info"), "0:01");
    EXPECT_FALSE(tapStart());
    later(1);
    EXPECT_TRUE(startUsable());
    EXPECT_EQ(text("Txt_Info"), "");
    EXPECT_TRUE(tapStart());
}

TEST_F(RoundCoinFormTest, TheEleventhSpinOfADayIsRefusedUntilTheDayOfTheMonthChanges) {
    spentToday(9, kRoundClock - 600);
    ASSERT_NE(openWheel(), nullptr);
    EXPECT_EQ(text("Txt_Times"), "1/10");
    ASSERT_TRUE(tapStart());  // the tenth
    videoWatched();
    seconds(11);
    closePopup();
    EXPECT_EQ(spinsToday(), 10);
    EXPECT_EQ(text("Txt_Times"), "0/10");
    EXPECT_FALSE(startUsable());
    later(600);
    EXPECT_FALSE(startUsable());
    EXPECT_FALSE(tapStart());  // the eleventh
    wheel()->closeForm({});
    seconds(1);
    ASSERT_EQ(wheel(), nullptr);

    // The same day of the month a month on keeps the count: it is not 24 hours that count.
    const int day = today();
    int step = 0;
    do {
        engine::Clock::instance().advance(24 * 60 * 60);
        ++step;
    } while (today() != day);
    EXPECT_GE(step, 28);
    ASSERT_NE(openWheel(), nullptr);
    EXPECT_EQ(text("Txt_Times"), "0/10");
    EXPECT_FALSE(tapStart());
    wheel()->closeForm({});
    seconds(1);

    engine::Clock::instance().advance(24 * 60 * 60);  // the next day of the month
    ASSERT_NE(openWheel(), nullptr);
    EXPECT_EQ(spinsToday(), 0);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_ROUND_VIEW_DAY, 0), today());
    EXPECT_EQ(text("Txt_Times"), "10/10");
    EXPECT_TRUE(startUsable());
}

// A damaged count of today's spins reads as the nearest count a day can hold (0 to 10).
TEST_F(RoundCoinFormTest, ADamagedCountOfTodaysSpinsReadsWithinTheDay) {
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    const struct {
        int saved;
        const char* shown;
        bool usable;
        int afterSpin;
    } cases[] = {{-5, "10/10", true, 1},
                 {kMin, "10/10", true, 1},
                 {kMax, "0/10", false, 0},
                 {11, "0/10", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        spentToday(c.saved, kRoundClock - 600);
        ASSERT_NE(openWheel(), nullptr);
        EXPECT_EQ(text("Txt_Times"), c.shown);
        EXPECT_EQ(startUsable(), c.usable);
        if (c.usable) {
            ASSERT_TRUE(tapStart());
            videoWatched();
            EXPECT_EQ(spinsToday(), c.afterSpin);
            EXPECT_EQ(text("Txt_Times"), "9/10");
            seconds(11);
            closePopup();
        }
        wheel()->closeForm({});
        seconds(1);
    }
}

TEST_F(RoundCoinFormTest, WithoutAVideoTheButtonRestsAndSaysWhy) {
    host->answer("isHaveInspiration", false);
    ASSERT_NE(openWheel(), nullptr);  // first spin
    EXPECT_FALSE(startUsable());
    EXPECT_EQ(text("Txt_Info"), "No video yet");
    wheel()->closeForm({});
    seconds(1);
    spentToday(3, kRoundClock - 200);  // waited long enough, still no video
    ASSERT_NE(openWheel(), nullptr);
    EXPECT_FALSE(startUsable());
    EXPECT_EQ(text("Txt_Info"), "No video yet");
    EXPECT_EQ(text("Txt_Times"), "7/10");
}

TEST_F(RoundCoinFormTest, OnlyTheWheelsOwnVideoSpinsIt) {
    ASSERT_NE(openWheel(), nullptr);
    auto& center = engine::NotificationCenter::instance();
    center.post(ENotify_Round_Reward);                                  // no object
    center.post(ENotify_Round_Reward, 21);                              // not a placement text
    center.post(ENotify_Round_Reward, std::string("no_such_video"));    // unknown placement
    center.post(ENotify_Round_Reward, std::string("free_coin_video"));  // another video
    seconds(12);
    EXPECT_EQ(spinsToday(), 0);
    EXPECT_EQ(coins(), SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0));
    EXPECT_TRUE(SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_FIRST_ROUND, true));
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_BUY_SUCCESS), nullptr);
}

TEST_F(RoundCoinFormTest, ClosingWhileTheWheelTurnsPaysThePrizeAtOnce) {
    SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 0);
    ASSERT_NE(openWheel(), nullptr);
    ASSERT_TRUE(tapStart());
    videoWatched();
    seconds(3);
    (void)host->takeNewCalls();
    tap(part("Btn_Close"));
    seconds(1);
    EXPECT_EQ(wheel(), nullptr);
    EXPECT_NE(RoundCoinForm::bandStart(coins()), -1) << coins();
    const int paid = coins();
    seconds(12);
    EXPECT_EQ(coins(), paid);
    bool closeAd = false;
    for (const snack::HostCall& call : host->takeNewCalls())
        closeAd =
            closeAd || (call.method == "showInterstitial" && call.argument == "settings_close");
    EXPECT_TRUE(closeAd);
}

// The wheel closed while its video plays (or while it closes): the report that comes after it
// still counts the spin and pays its prize once, with the reward pop-up.
TEST_F(RoundCoinFormTest, AVideoReportedAfterTheWheelClosedStillPaysItsSpinOnce) {
    for (const float closedFor : {0.3f, 1.0f}) {
        SCOPED_TRACE(closedFor);
        SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 10);
        SaveManage::instance()->setBoolSave(SAVE_ID_BOOL_IS_FIRST_ROUND, true);
        SaveManage::instance()->setIntSave(SAVE_ID_INT_ROUND_VIEW_TIMES, 0);
        ASSERT_NE(openWheel(), nullptr);
        ASSERT_TRUE(tapStart());
        tap(part("Btn_Close"));
        seconds(closedFor);
        EXPECT_EQ(wheel() == nullptr, closedFor > 0.5f);
        videoWatched();
        seconds(1);
        EXPECT_EQ(wheel(), nullptr);
        const int prize = coins() - 10;
        ASSERT_NE(RoundCoinForm::bandStart(prize), -1) << "paid " << prize;
        EXPECT_EQ(spinsToday(), 1);
        EXPECT_FALSE(SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_FIRST_ROUND, true));
        EXPECT_EQ(SaveManage::instance()->getCoinsDue(kSaveKeyRoundPrizeDue), 0);
        auto* popup =
            dynamic_cast<BuySuccessForm*>(UIManager::instance()->findForm(WINDOW_ID_BUY_SUCCESS));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getNumber(), prize);
        closePopup();
        seconds(12);
        EXPECT_EQ(coins(), 10 + prize);  // once
    }
}

// The game ended without a word (a phone may end it in the background) while the wheel turns,
// or once it has stopped with the reward pop-up still up: the next start gives what the wheel
// showed, once, and the old run's wheel coming to rest gives nothing more.
TEST_F(RoundCoinFormTest, AGameEndedDuringTheSpinGivesThePrizeOnceAtTheNextStart) {
    for (const float endedAfter : {0.0f, 3.0f, 10.45f, 10.7f, 20.0f}) {
        SCOPED_TRACE(endedAfter);
        engine::UserDefault::instance().resetForTests();
        engine::Clock::instance().advance(3600);
        spentToday(1, static_cast<int>(GTools::currentMachineTime()) - 600);
        SaveManage::instance()->setBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, true);  // played before
        SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 40);
        cafe = nullptr;
        ASSERT_NE(openWheel(), nullptr);
        ASSERT_TRUE(tapStart());
        videoWatched();
        seconds(endedAfter);
        // All that is left of the run is what reached the disk; then the game starts again.
        engine::UserDefault::instance().reload();
        GameApp({1, false}).initGameConfig();
        const int paid = coins() - 40;
        ASSERT_NE(RoundCoinForm::bandStart(paid), -1) << "paid " << paid;
        seconds(12);  // the wheel of the ended run comes to rest
        EXPECT_EQ(coins(), 40 + paid);
        GameApp({1, false}).initGameConfig();
        EXPECT_EQ(coins(), 40 + paid);
        const int angle = static_cast<int>(std::lround(wheel()->getWheel()->getRotation())) % 360;
        EXPECT_GE(angle, RoundCoinForm::bandStart(paid));
        EXPECT_LE(angle, RoundCoinForm::bandStart(paid) + 88);
        EXPECT_EQ(spinsToday(), 2);
        closePopup();
        wheel()->closeForm({});
        seconds(1);
    }
}

TEST_F(RoundCoinFormTest, PicturesOfTheWheel) {
    for (const auto& [w, h] : {std::pair{960, 640}, {1920, 1080}, {1024, 768}}) {
        openFrame(w, h);
        cafe = nullptr;
        spentToday(4, kRoundClock - 100);
        ASSERT_NE(openWheel(), nullptr);
        seconds(1);
        shot("round_coin_" + std::to_string(w) + "x" + std::to_string(h));
        wheel()->closeForm({});
        seconds(1);
    }
}
