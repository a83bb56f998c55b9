// [core][Scheduler] order, timers, pausing outside the scene, clean-up on removal.
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FrameTime.h"
#include "support/RunningScene.h"

namespace {

using testing_support::kFrame;

TEST(Scheduler, UpdatesRunByPriorityThenTimersInOrder) {
    engine::Scheduler s;
    std::vector<std::string> calls;
    // The variables are never read; their addresses serve as distinct targets.
    int a, b, c;
    s.schedule([&](float) { calls.push_back("timer"); }, &a, 0, engine::REPEAT_FOREVER, 0, false,
               "t");
    s.scheduleUpdate(&a, 5, false, [&](float) { calls.push_back("a5"); });
    s.scheduleUpdate(&b, -1, false, [&](float) { calls.push_back("b-1"); });
    s.scheduleUpdate(&c, 5, false, [&](float) { calls.push_back("c5"); });
    s.update(kFrame);
    // The timer was registered first yet runs last, after the per-frame updates. Among those the
    // lower priority goes first, and a5 precedes c5 because it was added earlier.
    EXPECT_EQ(calls, (std::vector<std::string>{"b-1", "a5", "c5", "timer"}));
}

// The repeat count comes on top of the first firing, so repeat 2 means three firings. In
// "delay_then_interval" the delay of 1 s ends at frame 60, and the 0.5 s interval adds 30 frames
// each time: 60, 90, 120.
struct TimerCase {
    const char* what;
    float interval;
    unsigned repeat;
    float delay;
    std::vector<int> firingFrames;  // 1-based frame numbers within the first 130 frames
};

class SchedulerTimer : public ::testing::TestWithParam<TimerCase> {};

TEST_P(SchedulerTimer, FiresOnTheExpectedFrames) {
    const TimerCase& c = GetParam();
    engine::Scheduler s;
    int target;
    std::vector<int> fired;
    int frameNo = 0;
    s.schedule([&](float) { fired.push_back(frameNo); }, &target, c.interval, c.repeat, c.delay,
               false, "k");
    // The callback sees the current number because it captures frameNo by reference. Running on to
    // 130 leaves room for an unwanted extra firing to show.
    for (frameNo = 1; frameNo <= 130; ++frameNo) s.update(kFrame);
    EXPECT_EQ(fired, c.firingFrames);
}

INSTANTIATE_TEST_SUITE_P(
    Core, SchedulerTimer,
    ::testing::Values(TimerCase{"once_after_1s", 0, 0, 1.0f, {60}},
                      TimerCase{"every_second", 1.0f, engine::REPEAT_FOREVER, 0, {60, 120}},
                      TimerCase{"every_frame_3_times", 0, 2, 0, {1, 2, 3}},
                      TimerCase{"delay_then_interval", 0.5f, 2, 1.0f, {60, 90, 120}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Scheduler, KeyedTimersAreReplacedAndRemovedFromTheirOwnCallback) {
    engine::Scheduler s;
    int target;
    int calls = 0;
    s.schedule([&](float) { ++calls; }, &target, 0, engine::REPEAT_FOREVER, 0, false, "k");
    // The same key again only updates the timing.
    s.schedule([&](float) { calls += 100; }, &target, 0, engine::REPEAT_FOREVER, 0, false, "k");
    s.update(kFrame);
    // The first callback is still the one in place; had the second replaced it, the count would be
    // 100.
    EXPECT_EQ(calls, 1);
    // Takes the first timer away so that it adds nothing to the counts below.
    s.unschedule("k", &target);
    s.schedule(
        [&](float) {
            ++calls;
            // The timer removes itself while the scheduler is running it. The first update raises
            // the count to 2, and the second finds nothing to call.
            s.unscheduleAllForTarget(&target);
        },
        &target, 0, engine::REPEAT_FOREVER, 0, false, "self");
    s.update(kFrame);
    s.update(kFrame);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(s.isScheduled("self", &target));
}

TEST(Scheduler, PausedTargetsWait) {
    engine::Scheduler s;
    int target;
    int calls = 0;
    s.scheduleUpdate(&target, 0, false, [&](float) { ++calls; });
    s.pauseTarget(&target);
    // This frame is skipped for the paused target and not made up after it resumes, so the count
    // ends at 1.
    s.update(kFrame);
    s.resumeTarget(&target);
    s.update(kFrame);
    EXPECT_EQ(calls, 1);
}

class NodeSchedules : public testing_support::RunningSceneTest {};

TEST_F(NodeSchedules, PausedWhileOutsideTheRunningScene) {
    engine::Node* n = engine::Node::create();
    // Keeps the node alive while it is out of the scene, and is balanced by the release at the
    // end.
    n->retain();
    int calls = 0;
    n->schedule([&](float) { ++calls; }, "tick");
    frame();
    EXPECT_EQ(calls, 0);  // never entered
    scene->addChild(n);
    frame();
    EXPECT_EQ(calls, 1);
    // Without clean-up the schedule is only paused, so it carries on when the node enters again.
    n->removeFromParentAndCleanup(false);
    frame();
    EXPECT_EQ(calls, 1);
    scene->addChild(n);
    frame();
    EXPECT_EQ(calls, 2);
    n->removeFromParentAndCleanup(true);
    scene->addChild(n);
    frame();
    EXPECT_EQ(calls, 2);  // clean-up removed it for good
    n->release();
}

TEST_F(NodeSchedules, UpdateCallsTheNodesOwnUpdate) {
    // Overrides update() alone, which scheduleUpdate() arranges to have called once a frame.
    struct Counter : engine::Node {
        int updates = 0;
        float lastDt = 0;
        void update(float dt) override {
            ++updates;
            lastDt = dt;
        }
    };
    auto* c = engine::createAutoreleased<Counter>();
    scene->addChild(c);
    c->scheduleUpdate();
    frames(3);
    EXPECT_EQ(c->updates, 3);
    EXPECT_FLOAT_EQ(c->lastDt, kFrame);
}

}  // namespace
