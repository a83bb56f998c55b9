// [platform][ScriptRunner] scripts frame by frame on the headless loop: when input is sent,
// where it lands in design points, how expectations fail and how faults are reported.
#include "engine/platform/automation/ScriptRunner.h"

#include <gtest/gtest.h>

#include "HeadlessHarness.h"
#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/core/UserDefault.h"
#include "engine/platform/automation/SaveCommands.h"
#include "engine/render/Image.h"
#include "engine/render/LayerColor.h"
#include "support/TempDir.h"
#include "support/UserDefaultFixture.h"

namespace {

using platform_tests::RecordingSink;
using platform_tests::runHeadless;
using Lines = std::vector<std::string>;

// Runs whole scripts on a headless loop and compares exit codes, error text and the input a
// recording sink saw, each entry starting with its frame number. Scripts give positions in frame
// pixels from the top left, while the sink logs design points from the bottom left, so expected
// values are converted. Most scenes are built by a callback using addBox. Registered commands and
// saved values outlive a run, so tests that register a command also remove it.
engine::Node* addBox(engine::Scene* scene, const std::string& name, engine::Vec2 at,
                     engine::Size size) {
    engine::Node* box = engine::Node::create();
    box->setName(name);
    box->setContentSize(size);
    // The anchor is the centre, so the position given is the middle of the box, the point a tap on
    // its name hits.
    box->setAnchorPoint({0.5f, 0.5f});
    box->setPosition(at);
    scene->addChild(box);
    return box;
}

TEST(ScriptRunner, TapPressesAndReleasesInSeparateFrames) {
    RecordingSink sink;
    // The default frame is 640 high and y is flipped: 40 from the top becomes 640 - 40 = 600, and
    // 6 becomes 634. Each tap takes two frames, so the second starts in frame 3.
    const auto run = runHeadless("tap 100,40\ntap 5,6", {}, &sink);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(sink.lines, (Lines{"1 began 0 100,600", "2 ended 0 100,600", "3 began 0 5,634",
                                 "4 ended 0 5,634"}));
}

TEST(ScriptRunner, PlacesGoThroughTheViewport) {
    RecordingSink sink;
    engine::PlatformOptions options;
    options.frameSize = {1400, 800};  // 960 x 640 at 1.25 with 100 px bars
    // Offsets are in frame pixels, with y downwards: -25,10 divided by the scale 1.25 is 20 left
    // and 8 down, which moves (100, 200) to (80, 192).
    const auto run = runHeadless("tap Cup\ntap Cup+-25,10", options, &sink, [](engine::Scene* s) {
        addBox(s, "Cup", {100, 200}, {80, 40});
    });
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(sink.lines, (Lines{"1 began 0 100,200", "2 ended 0 100,200", "3 began 0 80,192",
                                 "4 ended 0 80,192"}));
}

TEST(ScriptRunner, WaitLetsFramesRunBeforeTheNextCommand) {
    RecordingSink sink;
    const auto run = runHeadless("wait 1\nkey back", {}, &sink);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The wait starts in frame 1 and lasts 60 frames, so the key comes in frame 61. Unlike a tap,
    // it is pressed and released within one frame.
    EXPECT_EQ(sink.lines, (Lines{"61 back pressed", "61 back released"}));
}

TEST(ScriptRunner, DragGlidesOneMovePerFrameAndEndsWhereItWasSent) {
    RecordingSink sink;
    // 0.05 s is 3 frames, so the 60 pixels are covered in steps of 20. The release gets a frame of
    // its own after the last move has reached the end point.
    const auto run = runHeadless("drag 0,640 60,640 0.05", {}, &sink);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(sink.lines, (Lines{"1 began 0 0,0", "2 moved 0 20,0", "3 moved 0 40,0",
                                 "4 moved 0 60,0", "5 ended 0 60,0"}));
}

TEST(ScriptRunner, RubGoesBackAndForthAcrossTheNode) {
    RecordingSink sink;
    const auto run = runHeadless("down Dough\nrub Dough 0.5\nup", {}, &sink, [](engine::Scene* s) {
        addBox(s, "Dough", {480, 320}, {200, 100});
    });
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // An ASSERT, because the loop below indexes up to entry 30. Half a second gives 30 moves
    // between the press and the release.
    ASSERT_EQ(sink.lines.size(), 32u);  // down, 30 moves, up
    // It sweeps 40% of the width each side of the centre, twice a second, along the middle.
    float lowest = 1e9f, highest = -1e9f;
    // Entry 0 is the press and entry 31 the release, so only the moves are measured.
    for (size_t i = 1; i <= 30; ++i) {
        const std::string& line = sink.lines[i];
        EXPECT_TRUE(line.ends_with(",320")) << line;
        // The x stands between the last space and the comma, where stof stops reading.
        const float x = std::stof(line.substr(line.rfind(' ') + 1));
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    // 40% of 200 is 80, so x must stay within 480 - 80 = 400 and 480 + 80 = 560. The inner limits
    // 410 and 550 leave room for frames that do not fall exactly on the turning points.
    EXPECT_GT(highest, 550);
    EXPECT_LE(highest, 560);
    EXPECT_LT(lowest, 410);
    EXPECT_GE(lowest, 400);
}

TEST(ScriptRunner, FailedExpectationExitsOneNamingTheLine) {
    const auto run = runHeadless("# check\nexpect visible Cup\nexpect visible Saucer\ntap 1,1", {},
                                 nullptr, [](engine::Scene* s) {
                                     addBox(s, "Cup", {10, 10}, {4, 4});
                                     addBox(s, "Saucer", {10, 10}, {4, 4})->setVisible(false);
                                 });
    EXPECT_EQ(run.exitCode, 1);
    // The comment on the first line counts, so the failing line is number 3. The node exists but
    // is invisible, which is worded differently from a node that is missing.
    EXPECT_EQ(run.err, "t.script:3: expect visible Saucer\n  found: Saucer is hidden\n");
}

TEST(ScriptRunner, ExpectationsOnNodes) {
    const auto build = [](engine::Scene* s) { addBox(s, "Cup", {100, 540}, {20, 10}); };
    // A node that does not exist satisfies "expect hidden", so a misspelt name passes there.
    EXPECT_EQ(runHeadless("expect visible Cup\nexpect hidden Tea", {}, nullptr, build).exitCode, 0);
    // The rectangle is given from the top left: the box reaches up to 540 + 5 = 545, and 640 - 545
    // = 95.
    EXPECT_EQ(runHeadless("expect hidden Cup", {}, nullptr, build).err,
              "t.script:1: expect hidden Cup\n  found: Cup is visible at 90,95 20x10\n");
    EXPECT_EQ(runHeadless("expect text Cup Tea", {}, nullptr, build).err,
              "t.script:1: expect text Cup Tea\n  found: no text\n");
    EXPECT_EQ(runHeadless("expect visible Tea", {}, nullptr, build).err,
              "t.script:1: expect visible Tea\n  found: no node named Tea\n");
}

TEST(ScriptRunner, SyntaxErrorsStopTheScriptBeforeAnyFrame) {
    RecordingSink sink;
    std::string script = "tap 1,1\n";
    for (int i = 0; i < 38; ++i) script += "wait 1\n";
    script += "wiat 1\n";
    const auto run = runHeadless(script, {}, &sink);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(sink.lines.empty());
    EXPECT_EQ(run.err, "t.script:40: wiat 1\n  unknown command: wiat\n");
}

// These lines are well formed, so the faults arise only when they run, from the finger's state or
// the nodes in the scene.
TEST(ScriptRunner, FingerFaults) {
    EXPECT_EQ(runHeadless("up").err,
              "t.script:1: up\n  found: no finger is down (start with down P)\n");
    EXPECT_EQ(runHeadless("down 1,1\ntap 2,2").err,
              "t.script:2: tap 2,2\n  found: the finger is already down\n");
    EXPECT_EQ(runHeadless("tap Nowhere").err,
              "t.script:1: tap Nowhere\n  found: no visible node named Nowhere\n");
}

TEST(ScriptRunner, SecondsCutAnUnfinishedScriptShort) {
    engine::PlatformOptions options;
    options.seconds = 0.5;
    // The first wait fits into the 0.5 s and the second does not, so the report names the command
    // being waited on, not the "tree" behind it.
    const auto run = runHeadless("wait 0.2\nwait 5\ntree", options);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "t.script:2: wait 5\n  not run: --seconds ran out before the script ended\n");
}

TEST(ScriptRunner, ClockMovesWithFramesAndOnCommand) {
    engine::PlatformOptions options;
    options.clockEpoch = 1'000'000;
    double seen = 0;
    // The handler writes to a local variable by reference, so it must be unregistered before this
    // test returns.
    engine::ScriptRunner::registerCommand("note clock", [&](const std::string&) {
        seen = engine::Clock::instance().now();
        return engine::CommandResult::success();
    });
    // The last two commands must run in the frame in which the wait ends: one frame later would
    // add 1/60 s, well over the tolerance of 0.001.
    const auto run = runHeadless("wait 1\nclock +3600\nnote clock", options);
    engine::ScriptRunner::unregisterCommand("note clock");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The script starts in frame 1 (the first with a scene) and waits 60 frames.
    EXPECT_NEAR(seen, 1'000'000 + 61.0 / 60 + 3600, 1e-3);
}

TEST(ScriptRunner, GameCommandsReportWhatTheyFound) {
    std::vector<std::string> asked;
    // The handler gets the text after the prefix, and its failure text becomes the "found:" part
    // of the report.
    engine::ScriptRunner::registerCommand("expect window", [&](const std::string& id) {
        asked.push_back(id);
        return id == "Hall" ? engine::CommandResult::success()
                            : engine::CommandResult::failure("Hall");
    });
    const auto run = runHeadless("expect window Hall\nexpect window Kitchen");
    engine::ScriptRunner::unregisterCommand("expect window");
    EXPECT_EQ(asked, (Lines{"Hall", "Kitchen"}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "t.script:2: expect window Kitchen\n  found: Hall\n");
    // Once unregistered, the command is unknown again.
    EXPECT_EQ(runHeadless("expect window Hall").exitCode, 1);
}

TEST(ScriptRunner, TreePrintsTheVisibleNodes) {
    const auto run = runHeadless("tree", {}, nullptr, [](engine::Scene* s) {
        addBox(s, "Cup", {100, 540}, {20, 10});
    });
    EXPECT_EQ(run.exitCode, 0);
    // Children are indented under their parent, and the rectangles are in design points from the
    // top left.
    EXPECT_EQ(run.out,
              "Scene name=\"\" tag=-1 rect=0,0 960x640\n"
              "  Node name=\"Cup\" tag=-1 rect=90,95 20x10\n");
}

TEST(ScriptRunner, ShotWritesTheWholeFrameAsPng) {
    testing_support::TempDir dir;
    engine::PlatformOptions options;
    options.frameSize = {1400, 800};  // 100 px bars left and right
    const auto run =
        runHeadless("shot " + dir.file("frame.png"), options, nullptr, [](engine::Scene* s) {
            auto* box = engine::LayerColor::create({200, 0, 0, 255}, 80, 40);
            box->setPosition(100, 100);
            s->addChild(box);
        });
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto image = engine::Image::load(dir.file("frame.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), 1400);
    EXPECT_EQ(image->getHeight(), 800);
    // The box's middle: design (140, 120) is frame (100 + 140 * 1.25, 800 - 120 * 1.25).
    EXPECT_EQ(image->getPixel(275, 650), (engine::Color4B{200, 0, 0, 255}));
    // This pixel is at design y (800 - 300) / 1.25 = 400, above the box, which ends at 140. It
    // shows that the colour does not fill the whole picture.
    EXPECT_NE(image->getPixel(275, 300), (engine::Color4B{200, 0, 0, 255}));
    // The folder for a shot is not created, and a failed write fails the script.
    const auto bad = runHeadless("shot " + dir.file("no/such/folder/x.png"));
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("found: could not write"), std::string::npos) << bad.err;
}

class ScriptSaves : public testing_support::UserDefaultTest {};

TEST_F(ScriptSaves, SetTakesTheTypeFromTheValueAndExpectCompares) {
    const auto run = runHeadless(
        "set save music true\nset save coins 12\nset save speed 1.5\nset save name Big Cafe\n"
        "expect save music true\nexpect save coins 12\nexpect save speed 1.50\n"
        "expect save name Big Cafe\nexpect save gift absent");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    engine::UserDefault& s = engine::UserDefault::instance();
    EXPECT_TRUE(s.getBoolForKey("music"));
    EXPECT_EQ(s.getIntegerForKey("coins"), 12);
    EXPECT_FLOAT_EQ(s.getFloatForKey("speed"), 1.5f);
    EXPECT_EQ(s.getStringForKey("name"), "Big Cafe");
    EXPECT_EQ(runHeadless("expect save coins 13").err,
              "t.script:1: expect save coins 13\n  found: 12\n");
    EXPECT_EQ(runHeadless("expect save gift 1").err,
              "t.script:1: expect save gift 1\n  found: absent\n");
    EXPECT_EQ(runHeadless("expect save coins absent").err,
              "t.script:1: expect save coins absent\n  found: 12\n");
    // A flag kept as an int 0 or 1 and a flag kept as a bool answer to either way of writing it.
    EXPECT_EQ(runHeadless("set save banner 0\nset save rated true\nexpect save banner false\n"
                          "expect save banner 0\nexpect save rated 1\nexpect save rated true\n"
                          "set save banner true\nexpect save banner 1")
                  .exitCode,
              0);
    EXPECT_EQ(runHeadless("expect save banner false").err,
              "t.script:1: expect save banner false\n  found: 1\n");
    EXPECT_EQ(runHeadless("expect save rated 0").err,
              "t.script:1: expect save rated 0\n  found: true\n");
}

// A key the game reads in 64 bits takes a time after January 2038 though it holds an int.
TEST_F(ScriptSaves, WideKeysTakeAnySixtyFourBitWholeNumber) {
    engine::UserDefault& s = engine::UserDefault::instance();
    s.setIntegerForKey("last_time", 1700000000);
    s.setIntegerForKey("coins", 12);
    engine::setWideSaveKeys({"last_time", "fresh_time"});
    const auto run = runHeadless(
        "set save last_time 4102444800\nexpect save last_time 4102444800\n"
        "set save fresh_time -5000000000\nset save last_time 60\nexpect save last_time 60");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(s.getInteger64ForKey("fresh_time", 0), -5000000000LL);
    EXPECT_EQ(s.getIntegerForKey("last_time", 0), 60);
    EXPECT_EQ(runHeadless("set save last_time soon").exitCode, 1);
    EXPECT_EQ(runHeadless("set save coins 4102444800").exitCode, 1);  // not a wide key
    engine::setWideSaveKeys({});
}

// A value the key's type cannot hold is refused, naming it, and the saved value stays.
TEST_F(ScriptSaves, SetRefusesWhatTheTypeCannotHold) {
    engine::UserDefault& s = engine::UserDefault::instance();
    const struct {
        const char* line;
        const char* problem;  // empty when the line is taken
    } cases[] = {
        {"set save coins -2147483649", "found: the type coins holds cannot hold -2147483649"},
        {"set save coins 1.5", "found: the type coins holds cannot hold 1.5"},
        {"set save speed 3.5e38", "found: the type speed holds cannot hold 3.5e38"},
        {"set save music 1", "found: the type music holds cannot hold 1"},
        {"set save speed true", "found: the type speed holds cannot hold true"},
        {"set save coins true", ""},  // a flag kept as an int takes true as 1
        {"set save fresh -2147483649", "found: -2147483649 is beyond the int range"},
        {"set save fresh 3.5e38", "found: 3.5e38 is beyond the float range"},
        {"set save coins 2147483647", ""},
        {"set save speed 7", ""},
    };
    for (const auto& c : cases) {
        s.setIntegerForKey("coins", 12);
        s.setFloatForKey("speed", 1.5f);
        s.setBoolForKey("music", true);
        const auto run = runHeadless(c.line);
        EXPECT_EQ(run.exitCode, *c.problem ? 1 : 0) << c.line;
        EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
        if (*c.problem == '\0') continue;
        EXPECT_EQ(s.getIntegerForKey("coins"), 12);
        EXPECT_FLOAT_EQ(s.getFloatForKey("speed"), 1.5f);
        EXPECT_TRUE(s.getBoolForKey("music"));
        EXPECT_FALSE(s.hasKey("fresh"));
    }
}

}  // namespace
