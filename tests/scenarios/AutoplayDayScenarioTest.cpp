// [scenarios][autoplay] the café's first day played headless by the autoplay player, by touches
// only: the title and its gift, the time card, the floor, the window, the open sign, then every
// customer of the day read at its order bubble, cooked for at every station of the snack it
// asked for, served, paid and its dish washed, the closing card, the close sign and the night,
// ending on the second morning with the day's payments credited.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/autoplay/AutoPlayer.h"
#include "bridge/DesktopHostSetup.h"
#include "bridge/HostActivity.h"
#include "data/SaveManage.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformOptions.h"
#include "support/TempDir.h"

namespace {

struct Played {
    int exitCode = -1;
    std::string out, err;
    std::vector<autoplay::DayFigures> days;
};

// The game's clock starts at a fixed time, as the program's own headless autoplay runs start at
// a whole second they name, so that each run here plays the same (the gift box goes by it).
constexpr double kClock = 1'800'000'000;

// The whole program's run in this process: the game, the headless loop and the player.
Played play(int days, long seed, const std::string& folder, engine::Size frame = {960, 640}) {
    engine::FileUtils::instance().setWritablePath(folder);
    engine::UserDefault::instance().resetForTests();
    snack::installDesktopHost({.headless = true});
    std::ostringstream out, err;
    autoplay::AutoPlayer player({days, false, seed}, out, err);
    GameApp game({seed, false});
    engine::PlatformOptions options;
    options.seconds = 900.0 * days;  // far more than a day takes
    options.driver = &player;
    options.frameSize = frame;
    options.clockEpoch = kClock;
    Played played;
    played.exitCode = engine::createHeadlessPlatform(options)->run(game);
    snack::HostActivity::install(nullptr);
    played.out = out.str();
    played.err = err.str();
    played.days = player.report().days();
    return played;
}

TEST(AutoplayDay, EveryCustomerOfTheFirstDayGetsWhatItAskedForAndPays) {
    testing_support::TempDir data;
    const Played run = play(1, 3, data.path());
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(run.days.size(), 1u) << run.out;
    const autoplay::DayFigures& day = run.days.front();
    EXPECT_EQ(day.day, 1);
    EXPECT_EQ(day.served, 3);  // the first day's customers
    // Three stars each: every one got the snack it asked for.
    EXPECT_EQ(day.stars, 3 * day.served);
    EXPECT_GT(day.paid, 0);
    // The second morning, with every payment of the day credited (less what was bought).
    SaveManage* save = SaveManage::instance();
    EXPECT_EQ(save->getIntSave(SAVE_ID_INT_GAME_DAYS, 0), 2);
    EXPECT_EQ(save->getIntSave(SAVE_ID_INT_COIN, 0), day.coinsAtStart + day.paid - day.spent);
    EXPECT_NE(run.out.find("autoplay: day 1: customers served 3"), std::string::npos) << run.out;
}

// Day after day the account holds: each morning starts with the evening's coins, each day's
// customers are its own, and the saved coins are the payments less the decorations bought.
TEST(AutoplayDay, EachDaysAccountStartsFromTheEveningBefore) {
    testing_support::TempDir data;
    const Played run = play(3, 1, data.path());
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(run.days.size(), 3u) << run.out;
    for (size_t i = 0; i < run.days.size(); ++i) {
        const autoplay::DayFigures& day = run.days[i];
        SCOPED_TRACE(day.day);
        EXPECT_EQ(day.day, static_cast<int>(i) + 1);
        EXPECT_EQ(day.served, static_cast<int>(i) + 3);  // one more customer each day
        EXPECT_EQ(day.stars, 3 * day.served);
        EXPECT_EQ(day.coinsAtEnd, day.coinsAtStart + day.paid - day.spent);
        if (i > 0) {
            EXPECT_EQ(day.coinsAtStart, run.days[i - 1].coinsAtEnd);
        }
    }
    EXPECT_GT(run.days[1].spent + run.days[2].spent, 0);  // a coin-locked decoration bought
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0), run.days.back().coinsAtEnd);
}

// The room is laid out for the screen's shape (at 4:3 the guest at seat 2 sits at the left edge
// of the room, where a drag across the floor would begin): the player finds its way through the
// first day at the shapes the other days here do not play (3:2 above, 16:9 below; every 4:3
// screen has the same 960 x 720 points, so 1024x768 plays as 2048x1536 does).
TEST(AutoplayDay, TheFirstDayIsPlayedThroughAtEveryScreenShape) {
    for (const engine::Size frame : {engine::Size{1024, 768}, engine::Size{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(int(frame.width)) + "x" + std::to_string(int(frame.height)));
        testing_support::TempDir data;
        const Played run = play(1, 1, data.path(), frame);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        ASSERT_EQ(run.days.size(), 1u) << run.out;
        EXPECT_EQ(run.days.front().served, 3);
        EXPECT_EQ(run.days.front().stars, 9);
        EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 0), 2);
    }
}

// The gift box comes up in the lower left corner of the hall, over the floor where a drag that
// brings the room's left part into sight would begin; on the third day at 1920x1080 (with this
// seed) it is there when the order of seat 2, at the left edge, is to be taken.
TEST(AutoplayDay, TheRoomIsDraggedFromBareFloorBesideTheGiftBox) {
    testing_support::TempDir data;
    const Played run = play(3, 4, data.path(), {1920, 1080});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(run.days.size(), 3u) << run.out;
    for (const autoplay::DayFigures& day : run.days) {
        SCOPED_TRACE(day.day);
        EXPECT_EQ(day.served, day.day + 2);
        EXPECT_EQ(day.stars, 3 * day.served);
    }
}

}  // namespace
