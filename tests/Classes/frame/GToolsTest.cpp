// [frame][GTools] layout fitting, random draws and clock texts.
#include "frame/GTools.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "frame/ScreenMetrics.h"

namespace {

// Sets up the metrics the way launch does for a window of that size.
void launchWithFrame(engine::Size frame) {
    // Metrics are published before the design size is set from them, so both describe the same
    // window. They are global and last until the next call.
    const ScreenMetrics m = computeScreenMetrics(frame);
    publishScreenMetrics(m);
    engine::Director::instance().setDesignResolutionSize(m.design.width, m.design.height,
                                                         engine::ResolutionPolicy::SHOW_ALL);
}

class GToolsLayout : public ::testing::Test {
protected:
    void TearDown() override {
        // Puts back the plain 960 x 640 metrics, since a test's window would otherwise carry over
        // into later tests. The drain then frees the nodes, as no frame runs here to do it.
        launchWithFrame({960, 640});
        engine::AutoreleasePool::instance().drain();
    }
};

TEST_F(GToolsLayout, CentredAcrossAndKeptAtTheBottomOnAWideScreen) {
    launchWithFrame({1920, 1080});
    engine::Node* n = engine::Node::create();
    n->setPosition(100, 40);
    GTools::autoLayoutNode(n, {6, 2, 0, 1});  // the list ends at 0
    // The design is 640 high and 640 x 16 / 9 = 1137.8 wide, so the middle is near 568.9. The code
    // 1 after the 0 is not applied.
    EXPECT_NEAR(n->getPositionX(), 640.0f * 16 / 9 / 2, 1e-3);
    EXPECT_FLOAT_EQ(n->getPositionY(), 40);
}

TEST_F(GToolsLayout, TopKeepsTheDistanceFromTheTopEdge) {
    launchWithFrame({1024, 768});  // design 960 x 720
    engine::Node* n = engine::Node::create();
    n->setPosition(900, 600);
    GTools::autoLayoutNode(n, {1, 4});
    // At 600 the node sits 40 below the top of the 640-high layout; on a height of 720 that
    // becomes 720 - 40 = 680.
    EXPECT_FLOAT_EQ(n->getPositionY(), 680);
    EXPECT_FLOAT_EQ(n->getPositionX(), 900);
    n->setScale(1);
    GTools::autoLayoutNode(n, {12, 17, 15});  // 17 is not a code and is skipped
    // The height grew by 720 / 640 = 1.125. Scale and height on screen both follow it, so y goes
    // from 680 to 765.
    EXPECT_FLOAT_EQ(n->getScaleY(), 720.0f / 640);
    EXPECT_FLOAT_EQ(n->getPositionY(), 680 * 720.0f / 640);
}

// A box inside scaled and moved ancestors: its world rectangle takes every ancestor's scale and
// offset, on its size as well as its origin.
TEST(GTools, WorldRectOfANodeInScaledParents) {
    engine::Node* outer = engine::Node::create();
    outer->setPosition(100, 50);
    outer->setScale(2);
    engine::Node* inner = engine::Node::create();
    inner->setPosition(10, 20);
    inner->setScaleX(0.5f);
    inner->setScaleY(1.5f);
    outer->addChild(inner);
    engine::Node* box = engine::Node::create();
    box->setContentSize({40, 30});
    box->setAnchorPoint({0.5f, 0.5f});
    box->setPosition(40, 10);
    inner->addChild(box);
    // In inner's space the box spans x 20..60, y -5..25; through inner x*0.5+10, y*1.5+20 that is
    // x 20..40, y 12.5..57.5; through outer x*2+100, y*2+50 it is x 140..180, y 75..165.
    const engine::Rect r = GTools::toWorldRect(box);
    EXPECT_FLOAT_EQ(r.origin.x, 140);
    EXPECT_FLOAT_EQ(r.origin.y, 75);
    EXPECT_FLOAT_EQ(r.size.width, 40);
    EXPECT_FLOAT_EQ(r.size.height, 90);
    EXPECT_TRUE(r.containsPoint(GTools::toWorldPoint(box)));
    // Without a parent the box is already in world space.
    const engine::Rect alone = GTools::toWorldRect(outer);
    EXPECT_FLOAT_EQ(alone.origin.x, 100);
    EXPECT_FLOAT_EQ(alone.size.width, 0);
    EXPECT_EQ(GTools::toWorldRect(nullptr).size.width, 0);
    engine::AutoreleasePool::instance().drain();
}

// The second argument is how many values there are, not the upper end: (3, 6) draws from 3 to 8,
// and (0, 1) can only give 0. The fixed seed makes each run draw the same numbers.
TEST(GTools, RandomDrawsCountValuesFromA) {
    engine::Random::seed(42);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(GTools::random(0, 1), 0);
        const int v = GTools::random(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LE(v, 8);
    }
    EXPECT_EQ(GTools::random(5, 0), 5);  // nothing to choose from
}

TEST(GTools, RandomInRangeGivesEveryValueFromMinToMaxAndNoOther) {
    struct Case {
        int min, max, low, high;
    };
    const Case cases[] = {{3, 8, 3, 8}, {8, 3, 3, 8}, {-2, 2, -2, 2}, {5, 5, 5, 5}};
    engine::Random::seed(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            const int v = GTools::randomInRange(c.min, c.max);
            EXPECT_GE(v, c.low);
            EXPECT_LE(v, c.high);
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.high - c.low + 1));
    }
    // The widest range draws without overflow (the sanitizer build would stop on it).
    (void)GTools::randomInRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

TEST(GTools, IntToTime) {
    // Seconds are padded to two digits. 3661 is 1 hour, 1 minute and 1 second, but the text has
    // room for just two parts.
    const std::pair<int, const char*> cases[] = {
        {0, "0:00"}, {59, "0:59"}, {125, "2:05"}, {3661, "1:01"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GTools::intToTime(seconds), text);
}

// Waits and ages of saved times, also across 2^31 s and for the times a damaged save may hold.
TEST(GTools, SavedTimesAreComparedInSixtyFourBits) {
    const int64_t now = int64_t{2'147'483'648} + 100;
    engine::Clock::instance().setVirtual(static_cast<double>(now));
    EXPECT_EQ(GTools::currentMachineTime(), now);
    const struct {
        int64_t since;
        int64_t age;
        int leftOf180;
    } cases[] = {
        {now - 100, 100, 80},
        {now - 180, 180, 0},
        {now - 179, 179, 1},
        {now, 0, 180},
        {now + 60, -60, 240},                  // the clock was set back
        {0, now, 0},                           // never
        {INT64_MIN, now + 62'135'596'800, 0},  // held to the year 1
        {INT64_MAX, now - 253'402'300'799, std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GTools::secondsSince(c.since), c.age) << c.since;
        EXPECT_EQ(GTools::secondsLeft(c.since, 180), c.leftOf180) << c.since;
    }
    engine::Clock::instance().setReal();
}

TEST(GTools, ClockReadingsComeFromTheEngineClock) {
    // The .7 shows that a part of a second is cut off, not rounded up.
    engine::Clock::instance().setVirtual(1'700'000'000.7);
    EXPECT_EQ(GTools::currentMachineTime(), 1'700'000'000);
    const std::tm t = engine::Clock::instance().localTime();
    // Month and day are passed on as std::tm holds them, so January is 0 while days start at 1.
    EXPECT_EQ(GTools::currentDate(), (std::vector<int>{t.tm_mon, t.tm_mday}));
    EXPECT_EQ(GTools::currentTime().size(), 5u);
    // The clock is shared by the whole program, so it must not stay frozen for later tests.
    engine::Clock::instance().setReal();
}

}  // namespace
