// [scenarios][snackcafe] the built program run the way CI and people run it: flags, exit codes,
// scripts from tests/scenarios/scripts and the closing screenshot.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The test binary sits in <build>/tests, the program in <build>/app.
fs::path gamePath() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "snackcafe";
}

fs::path scriptPath(const std::string& name) {
    return fs::path(__FILE__).parent_path() / "scripts" / name;
}

struct Outcome {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs the game with those arguments, in `folder` when one is given (where the script's
// relative shot files go).
Outcome runProgram(const std::string& arguments, const std::string& folder = "") {
    const std::string command = (folder.empty() ? "" : "cd '" + folder + "' && ") + "'" +
                                gamePath().string() + "' " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        outcome.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

class Snackcafe : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fs::exists(gamePath())) << gamePath(); }
    std::string dataFlag() const { return "--data '" + data.path() + "'"; }
    testing_support::TempDir data;
};

TEST_F(Snackcafe, HeadlessForTwoSecondsExitsZero) {
    const Outcome run = runProgram("--headless --seconds 2 " + dataFlag());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(Snackcafe, HelpListsEveryFlag) {
    const Outcome run = runProgram("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* flag : {"--headless", "--size", "--data", "--lang", "--seed", "--clock",
                             "--script", "--seconds", "--shot", "--res", "--help"}) {
        EXPECT_NE(run.output.find(flag), std::string::npos) << flag;
    }
}

TEST_F(Snackcafe, BadCommandLinesExitTwoWithUsage) {
    for (const char* args :
         {"--frobnicate", "--size huge", "--lang fr", "--script /no/such.script", "--clock 1e20"}) {
        const Outcome run = runProgram(std::string("--headless ") + args);
        EXPECT_EQ(run.exitCode, 2) << args << "\n" << run.output;
    }
    EXPECT_NE(runProgram("--frobnicate").output.find("usage:"), std::string::npos);
}

// The starts that must be refused, each with its exit code and a clear line.
TEST_F(Snackcafe, RefusedStartsExitWithTheirCodes) {
    data.write("binary.script", std::string("tap 1,1\n\x01\xff\xfe\x1b[2J tap\n"));
    const struct {
        std::string args;
        int exitCode;
        std::string said;
    } cases[] = {
        {"--res /nonexistent", 1, "--res /nonexistent holds no res folder"},
        {"--script '" + data.path() + "'", 2, "cannot read the script " + data.path()},
        {"--size 2147483647x2", 2, "each from 1 to 16384"},
        {"--clock 1e20", 2, "--clock takes a Unix time"},
        {"--script '" + data.file("binary.script") + "'", 1, ":2: \\x01\\xff\\xfe\\x1b[2J tap\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = runProgram("--headless --seconds 1 " + dataFlag() + " " + c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("\x1b"), std::string::npos) << c.args;
    }
    const Outcome noRes = runProgram("--headless --res /nonexistent " + dataFlag());
    EXPECT_EQ(std::count(noRes.output.begin(), noRes.output.end(), '\n'), 1) << noRes.output;
}

TEST_F(Snackcafe, ScriptWithEveryCommandPasses) {
    const Outcome run =
        runProgram("--headless --size 1280x720 --clock 1700000000 --seed 7 " + dataFlag() +
                   " --script '" + scriptPath("every_command.script").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Scene name=\"\""), std::string::npos) << run.output;
}

TEST_F(Snackcafe, FailedExpectationExitsOneNamingTheLine) {
    const std::string script = scriptPath("failing_expectation.script").string();
    const Outcome run = runProgram("--headless " + dataFlag() + " --script '" + script + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(script + ":4: expect save coins 13\n  found: 12"), std::string::npos)
        << run.output;
    // The script stops at the failure: the tree after it is never printed.
    EXPECT_EQ(run.output.find("Scene name="), std::string::npos) << run.output;
}

TEST_F(Snackcafe, TypoIsReportedBeforeAnythingRuns) {
    const std::string script = scriptPath("typo_on_line_40.script").string();
    const Outcome run = runProgram("--headless " + dataFlag() + " --script '" + script + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(script + ":40: wiat 1\n  unknown command: wiat"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Scene name="), std::string::npos) << run.output;
}

TEST_F(Snackcafe, SecondLaunchKeepsProgressAndResetsTheBannerValues) {
    for (const auto& [script, clock] :
         {std::pair{"first_launch.script", "1700000000"}, {"second_launch.script", "1700086400"}}) {
        const Outcome run =
            runProgram("--headless --clock " + std::string(clock) + " " + dataFlag() +
                       " --script '" + scriptPath(script).string() + "'");
        EXPECT_EQ(run.exitCode, 0) << script << "\n" << run.output;
    }
}

TEST_F(Snackcafe, GameCommandsSeeWindowsSoundsAndHostCalls) {
    const Outcome pass = runProgram("--headless " + dataFlag() + " --script '" +
                                    scriptPath("game_commands.script").string() + "'");
    EXPECT_EQ(pass.exitCode, 0) << pass.output;
    const std::string failing = scriptPath("game_commands_fail.script").string();
    const Outcome fail = runProgram("--headless " + dataFlag() + " --script '" + failing + "'");
    EXPECT_EQ(fail.exitCode, 1);
    EXPECT_NE(fail.output.find(failing + ":2: expect host share\n  found: no call of share"),
              std::string::npos)
        << fail.output;
    // A window that is not shown names the screen and the pop-ups in front of it.
    const std::string window = scriptPath("window_under_popup_fail.script").string();
    const Outcome under = runProgram("--headless " + dataFlag() + " --script '" + window + "'");
    EXPECT_EQ(under.exitCode, 1);
    EXPECT_NE(
        under.output.find(window + ":5: expect window 5\n  found: window 1, with 38 in front"),
        std::string::npos)
        << under.output;
}

TEST_F(Snackcafe, BackKeyAsksInTheHallAndQuitsOnTheTitle) {
    const Outcome run = runProgram("--headless " + dataFlag() + " --script '" +
                                   scriptPath("back_key.script").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Form::onKeyReleased   _ID=5"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Form::onKeyReleased   _ID=2"), std::string::npos) << run.output;
}

TEST_F(Snackcafe, ScriptScrollsAListAndTapsARowThatWasOutOfSight) {
    const fs::path layout = fs::path(__FILE__).parent_path() / "fixtures" / "widgets_sample.csb";
    const Outcome run =
        runProgram("--headless " + dataFlag() + " --layout '" + layout.string() + "' --script '" +
                   scriptPath("scroll_and_tap.script").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("clicked Btn_Row9"), std::string::npos) << run.output;
}

// The clocks the timed offers are played at: the system's own, a day in 2026, 100 s before the
// seconds since 1970 outgrow 32 bits (03:14:08 UTC on 2038-01-19, crossed while the offer
// waits) and the first day of 2100.
const char* const kOfferClocks[] = {"", "1767252600", "2147483548", "4102444800"};

std::string clockFlag(const std::string& clock) {
    return clock.empty() ? "" : " --clock " + clock;
}

// The type tag and the value of an entry of the data folder's settings file ("" when absent).
std::pair<std::string, int64_t> savedEntry(const std::string& folder, const char* key) {
    rapidjson::Document file;
    file.Parse(testing_support::readFile(folder + "/UserDefault.json").c_str());
    if (!file.IsObject() || !file.HasMember("values")) return {};
    const auto& values = file["values"];
    const auto entry = values.FindMember(key);
    if (entry == values.MemberEnd() || !entry->value.IsObject()) return {};
    const auto& type = entry->value["type"];
    const auto& value = entry->value["value"];
    return {type.IsString() ? type.GetString() : "", value.IsInt64() ? value.GetInt64() : -1};
}

TEST_F(Snackcafe, DemoAdsLetTheFreeCoinVideoBeWatched) {
    for (const char* clock : kOfferClocks) {
        SCOPED_TRACE(clock);
        const testing_support::TempDir fresh;
        const Outcome run =
            runProgram("--headless --demo-ads" + clockFlag(clock) + " --data '" + fresh.path() +
                       "' --script '" + scriptPath("demo_ads_free_coins.script").string() + "'");
        EXPECT_EQ(run.exitCode, 0) << run.output;
    }
}

// The prize wheel by touches with demo videos and a set clock: the first spin (seed 5 lands on
// 5 coins) pays once, the next waits 180 s, the eleventh of a day is refused until the next day.
// The spin's time is saved as the int every earlier version reads while it fits one, else as a
// 64-bit number.
TEST_F(Snackcafe, DemoAdsSpinThePrizeWheelWithinItsLimits) {
    for (const char* clock : kOfferClocks) {
        if (*clock == '\0') continue;  // the script needs the day of the month it starts on
        SCOPED_TRACE(clock);
        const testing_support::TempDir fresh;
        const Outcome run = runProgram("--headless --demo-ads --seed 5" + clockFlag(clock) +
                                       " --data '" + fresh.path() + "' --script '" +
                                       scriptPath("demo_ads_prize_wheel.script").string() + "'");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const auto [type, spun] = savedEntry(fresh.path(), "SAVE_ID_INT_ROUND_COIN_LAST_TIME");
        const int64_t start = std::stoll(clock);
        EXPECT_GT(spun, start);
        EXPECT_LT(spun, start + 60);
        EXPECT_EQ(type, spun <= INT32_MAX ? "int" : "int64");
    }
}

// A tap on the gift in the second before the calendar opens by itself still pays day 1 once.
TEST_F(Snackcafe, TheFirstLoginRewardIsPaidOnce) {
    const Outcome run = runProgram("--headless --clock 1767252600 " + dataFlag() + " --script '" +
                                   scriptPath("login_reward_once.script").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// Day 1 claimed on 2038-01-18, a few seconds after 2147400000 (still an int), and the next
// launch just short of a day later, already past 2^31 s: day 2 waits for the full day, then pays.
TEST_F(Snackcafe, TheNextLoginRewardWaitsAFullDayAcross2038) {
    const Outcome first = runProgram("--headless --clock 2147400000 " + dataFlag() + " --script '" +
                                     scriptPath("login_reward_once.script").string() + "'");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(savedEntry(data.path(), "Enum_SaveID_LoginDateTime").first, "int");
    const Outcome next = runProgram("--headless --clock 2147486300 " + dataFlag() + " --script '" +
                                    scriptPath("login_reward_next_day.script").string() + "'");
    EXPECT_EQ(next.exitCode, 0) << next.output;
    const auto [type, claimed] = savedEntry(data.path(), "Enum_SaveID_LoginDateTime");
    EXPECT_EQ(type, "int64");
    EXPECT_GT(claimed, 2147486300 + 120);
    EXPECT_LT(claimed, 2147486300 + 180);
}

// The first morning of a new café by touches only, from the title to the first seated customer;
// its pictures go to $SNACK_SHOTS_DIR when that is set.
TEST_F(Snackcafe, TheFirstMorningIsPlayedByTouchesOnly) {
    const char* shots = std::getenv("SNACK_SHOTS_DIR");
    const Outcome run =
        runProgram("--headless --size 960x640 --clock 1767252600 --seed 3 " + dataFlag() +
                       " --script '" + scriptPath("first_morning.script").string() + "'",
                   shots ? shots : data.path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// The mini-games from the title by touches only, seeded: out at once, then a game quit below
// its target; pictures go to $SNACK_SHOTS_DIR when that is set.
TEST_F(Snackcafe, TheMiniGamesAreEnteredAndLeftFromTheTitleByTouches) {
    const char* shots = std::getenv("SNACK_SHOTS_DIR");
    const Outcome run =
        runProgram("--headless --size 960x640 --clock 1767252600 --seed 5 " + dataFlag() +
                       " --script '" + scriptPath("minigame_title.script").string() + "'",
                   shots ? shots : data.path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// Every file of a data folder by name.
std::map<std::string, std::string> savedFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = testing_support::readFile(entry.path().string());
    }
    return files;
}

// The same script leaves the same saved state at other frame sizes (its places are design
// points) and with every frame drawn (frames nobody looks at are not drawn otherwise; the
// software renderer draws a small frame quickest).
TEST_F(Snackcafe, TheFirstMorningEndsTheSameAtEverySizeAndWithEveryFrameDrawn) {
    const std::string script = " --script '" + scriptPath("first_morning.script").string() + "'";
    const std::string common = "--headless --clock 1767252600 --seed 3 ";
    testing_support::TempDir shots;  // the script's pictures, kept out of the data folders
    ASSERT_EQ(runProgram(common + "--size 960x640 " + dataFlag() + script, shots.path()).exitCode,
              0);
    const auto reference = savedFiles(data.path());
    ASSERT_FALSE(reference.empty());
    for (const char* flags : {"--size 2048x1536", "--size 240x160 --draw-every-frame --software"}) {
        testing_support::TempDir other;
        const Outcome run =
            runProgram(common + flags + " --data '" + other.path() + "'" + script, shots.path());
        EXPECT_EQ(run.exitCode, 0) << flags << "\n" << run.output;
        EXPECT_EQ(savedFiles(other.path()), reference) << flags;
    }
}

// One snack's order from a new data folder by touches only: the morning, a first customer who
// wants that snack (the seed picks her), every station of the snack, the snack served and paid
// for with its decoration total.
struct Order {
    const char* script;
    int seed;
    bool demoAds;           // a topping or a sauce is unlocked by the demo video
    const char* otherSize;  // played there too, with the same saved result
};

std::ostream& operator<<(std::ostream& out, const Order& order) {
    return out << order.script;
}

class OrderByTouches : public Snackcafe, public ::testing::WithParamInterface<Order> {
protected:
    Outcome play(const std::string& size, const std::string& dataFolder,
                 const std::string& pictures) const {
        const Order& order = GetParam();
        return runProgram(std::string("--headless ") + (order.demoAds ? "--demo-ads " : "") +
                              "--size " + size + " --clock 1767252600 --seed " +
                              std::to_string(order.seed) + " --data '" + dataFolder +
                              "' --script '" + scriptPath(order.script).string() + "'",
                          pictures);
    }
};

// Played at the design size 960x640 and at a frame of another shape: the places are widget
// names and design points, so both runs leave the same saved state. The pictures go to
// $SNACK_SHOTS_DIR when that is set, and then the order is played at 1920x1080, 2048x1536 and
// 1024x768 as well, each size's pictures in its own folder there.
TEST_P(OrderByTouches, IsCookedServedAndPaidTheSameAtEverySize) {
    const char* shots = std::getenv("SNACK_SHOTS_DIR");
    std::vector<std::string> sizes{"960x640", GetParam().otherSize};
    if (shots) sizes = {"960x640", "1920x1080", "2048x1536", "1024x768"};
    std::map<std::string, std::string> reference;
    for (const std::string& size : sizes) {
        SCOPED_TRACE(size);
        testing_support::TempDir folder;
        const std::string pictures = shots ? std::string(shots) + "/" + size : folder.path();
        fs::create_directories(pictures);
        const std::string saved = folder.file("data");
        const Outcome run = play(size, saved, pictures);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        if (reference.empty()) {
            reference = savedFiles(saved);
            ASSERT_FALSE(reference.empty());
        } else {
            EXPECT_EQ(savedFiles(saved), reference);
        }
    }
}

// Pizza: a topping bought with coins, one unlocked by the demo video. Coffee and sandwich: every
// station of the snack. Donut: the fryer and both passes of the decorating machine. Cupcake: the
// three stations and the cream from the list. Cookie: five strokes of the pin and no sixth, four
// cuts (one shape unlocked by the demo video), the oven, the cookies served as the job holds them.
INSTANTIATE_TEST_SUITE_P(Snacks, OrderByTouches,
                         ::testing::Values(Order{"pizza_order.script", 3, true, "1920x1080"},
                                           Order{"coffee_order.script", 51, false, "2048x1536"},
                                           Order{"sandwich_order.script", 6, false, "1920x1080"},
                                           Order{"donut_order.script", 11, true, "2048x1536"},
                                           Order{"cupcake_order.script", 4, false, "1920x1080"},
                                           Order{"cookie_order.script", 1, true, "1920x1080"}),
                         [](const auto& info) {
                             const std::string name = info.param.script;
                             return name.substr(0, name.find('_'));
                         });

// A data folder named relative to where the game starts: the café's coins and day are read
// from it and still there after the launch has saved.
TEST_F(Snackcafe, RelativeDataFolderKeepsTheProgress) {
    const std::string save = R"({"generation": 4, "values": {
        "SAVE_ID_BOOL_IS_FIRST_INSTALL": {"type": "bool", "value": true},
        "SAVE_ID_INT_COIN": {"type": "int", "value": 500},
        "SAVE_ID_INT_GAME_DAYS": {"type": "int", "value": 3}}})";
    data.write("rel/UserDefault.json", save);
    data.write("rel/UserDefault.json.bak", save);
    data.write("check.script",
               "expect save SAVE_ID_INT_COIN 500\nexpect save SAVE_ID_INT_GAME_DAYS 3\n");
    const Outcome run = runProgram("--headless --data rel --script check.script", data.path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* copy : {"rel/UserDefault.json", "rel/UserDefault.json.bak"}) {
        const std::string kept = testing_support::readFile(data.file(copy));
        EXPECT_NE(kept.find(R"("value": 500)"), std::string::npos) << copy << kept;
    }
}

TEST_F(Snackcafe, ShotFlagWritesAPngAtTheEnd) {
    const std::string shot = data.file("end.png");
    const Outcome run = runProgram("--headless --seconds 0.1 --size 320x200 " + dataFlag() +
                                   " --shot '" + shot + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string bytes = testing_support::readFile(shot);
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
}

// --autoplay takes a number of days; --hints-only only goes with it, and a script cannot play
// beside it.
TEST_F(Snackcafe, AutoplayRefusesBadDaysWithUsage) {
    for (const char* args : {"--autoplay 0", "--autoplay many", "--autoplay", "--hints-only",
                             "--autoplay 1 --script /dev/null"}) {
        const Outcome run = runProgram(std::string("--headless ") + args + " " + dataFlag());
        EXPECT_EQ(run.exitCode, 2) << args << "\n" << run.output;
        EXPECT_NE(run.output.find("usage:"), std::string::npos) << args;
    }
    EXPECT_NE(runProgram("--help").output.find("--autoplay DAYS"), std::string::npos);
}

// A player that cannot finish its days exits 1 and says on which day, screen and step it
// stopped; the days it did finish are in its summary.
TEST_F(Snackcafe, AutoplayThatCannotFinishNamesWhereItStopped) {
    const Outcome run = runProgram("--headless --autoplay 1 --seed 1 --seconds 40 " + dataFlag());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("autoplay: stuck on day 1 at "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("not done: --seconds ran out"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("autoplay: 0 days: customers served 0"), std::string::npos)
        << run.output;
}

// The whole line of the output that starts so, without its end of line; empty when none does.
std::string lineStarting(const std::string& output, const std::string& start) {
    const size_t at = output.find(start);
    if (at == std::string::npos) return {};
    return output.substr(at, output.find('\n', at) - at);
}

// A stuck player names the flags that play its run again (the seed, the clock the game started
// at, the size, the time limit); played again from a fresh data folder, the run stops at the
// same step.
TEST_F(Snackcafe, AStuckAutoplayRunCanBePlayedAgain) {
    const std::string replay = "autoplay: to play this again, from a fresh data folder: ";
    const Outcome first =
        runProgram("--headless --autoplay 1 --seed 2 --size 1024x768 --seconds 40 " + dataFlag());
    ASSERT_EQ(first.exitCode, 1) << first.output;
    const std::string named = lineStarting(first.output, replay);
    ASSERT_FALSE(named.empty()) << first.output;
    const std::string flags = named.substr(replay.size());
    for (const char* flag :
         {"--autoplay 1 ", "--seed 2 ", "--clock 1", "--size 1024x768", "--seconds 40"})
        EXPECT_NE(flags.find(flag), std::string::npos) << flag << " in: " << flags;
    testing_support::TempDir fresh;
    const Outcome again = runProgram(flags + " --data '" + fresh.path() + "'");
    EXPECT_EQ(again.exitCode, 1) << again.output;
    const std::string stuck = lineStarting(first.output, "autoplay: stuck on day 1 at ");
    ASSERT_FALSE(stuck.empty()) << first.output;
    EXPECT_EQ(lineStarting(again.output, "autoplay: stuck on day "), stuck);
    EXPECT_EQ(lineStarting(again.output, replay), replay + flags);
}

// The hints-only player passes every station's Next button: the guide's hand taps it once the
// step is done, so Next is never among the places where the hints did not lead on.
TEST_F(Snackcafe, HintsOnlyPlayerIsLedOnByTheHandOnNext) {
    const Outcome run = runProgram("--headless --autoplay 2 --seed 1 --hints-only " + dataFlag());
    EXPECT_NE(run.output.find("autoplay: 2 days: customers served"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("places where the hints did not lead on"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("no hint for: the Next button"), std::string::npos) << run.output;
}

// The hall's day (the card, the floor, the window on odd days, the signs, the customers, the
// dishes) and the window cleaning are led on by the hand alone: none of their screens is
// among the places where the hints did not lead on.
TEST_F(Snackcafe, HintsOnlyPlayerIsLedThroughTheHallAndTheWindow) {
    for (const char* seed : {"1", "2"}) {
        const testing_support::TempDir fresh;  // each seed from the first day
        const Outcome run = runProgram(std::string("--headless --autoplay 3 --hints-only --seed ") +
                                       seed + " --data '" + fresh.path() + "'");
        ASSERT_NE(run.output.find("autoplay: 3 days: customers served"), std::string::npos)
            << run.output;
        const size_t list = run.output.find("places where the hints did not lead on");
        ASSERT_NE(list, std::string::npos) << run.output;
        const std::string places = run.output.substr(list);
        for (const char* screen : {"\n  hall", "\n  window", "\n  order list", "\n  night"})
            EXPECT_EQ(places.find(screen), std::string::npos) << seed << "\n" << places;
    }
}

// The cookie, cupcake, pizza, sandwich and donut stations are led through by the hand
// alone: each of them comes up in five days and none is among the places where the hints did
// not lead on.
TEST_F(Snackcafe, HintsOnlyPlayerIsLedThroughTheStations) {
    const Outcome run =
        runProgram("--headless --autoplay 5 --hints-only --seed 1 --autoplay-trace " + dataFlag());
    ASSERT_NE(run.output.find("autoplay: 5 days: customers served"), std::string::npos)
        << run.output;
    const size_t list = run.output.find("places where the hints did not lead on");
    ASSERT_NE(list, std::string::npos) << run.output;
    const std::string places = run.output.substr(list);
    for (const char* station :
         {"cookie roll", "cookie cut", "cookie bake", "cupcake stir", "cupcake bake",
          "cupcake cream", "pizza sauce", "pizza bake", "sandwich toast", "sandwich fillings",
          "donut fry", "donut decorate"}) {
        EXPECT_NE(run.output.find(std::string("autoplay: ") + station + ": hint,"),
                  std::string::npos)
            << station << " never followed a hint";
        EXPECT_EQ(places.find(std::string("\n  ") + station), std::string::npos) << station << "\n"
                                                                                 << places;
    }
}

// Five days, every snack and both kinds of day, played by the hand alone: there is no place
// left where the hints did not lead on, and the run ends well.
TEST_F(Snackcafe, HintsOnlyPlayerNeedsNoHelpOverFiveDays) {
    const Outcome run = runProgram("--headless --autoplay 5 --hints-only --seed 3 " + dataFlag());
    EXPECT_NE(run.output.find("autoplay: 5 days: customers served 25"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("autoplay: 0 places where the hints did not lead on"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.exitCode, 0);
}

}  // namespace
