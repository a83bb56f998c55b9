// Layout timelines: frames shown at chosen steps, eases, named animations played once and
// looping with their end callbacks, chains of animations started from callbacks, and a
// timeline run on a node below the layout's root.
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "engine/anim/Timeline.h"
#include "engine/core/Director.h"
#include "engine/ui/Widget.h"

namespace {

using engine::ActionTimeline;
using engine::LayoutReader;
using engine::Node;
using engine::Vec2;
using engine::ui::Widget;

// The door slides 100 points right over "open" (frames 0 to 10) and stays there through
// "close" (10 to 20) until it jumps back at frame 20; its sign shows from frame 5; the root
// grows over "open".
constexpr const char* kDoor = R"({
  "timelines": {"open": {"start": 0, "end": 10}, "close": {"start": 10, "end": 20},
                "blink": {"start": 4, "end": 4}},
  "root": {"type": "Node", "name": "Root",
    "frames": {"scale": [{"frame": 0, "value": 1}, {"frame": 10, "value": [2, 3]}]},
    "children": [
      {"type": "Panel", "name": "Panel_Game", "children": [
        {"type": "Node", "name": "Door", "frames": {
          "position": [{"frame": 0, "value": [0, 0]},
                       {"frame": 10, "value": [100, 0], "ease": "constant"},
                       {"frame": 20, "value": [0, 0]}],
          "opacity": [{"frame": 0, "value": 0, "ease": "quadIn"}, {"frame": 10, "value": 200}],
          "color": [{"frame": 0, "value": [255, 0, 0]}, {"frame": 10, "value": [0, 0, 255]}]
        }},
        {"type": "Node", "name": "Sign", "visible": false, "frames": {
          "visible": [{"frame": 0, "value": false}, {"frame": 5, "value": true}]
        }}
      ]}
  ]}
})";

// Gives each test a freshly loaded door layout in the running scene and a timeline read from the
// same file but not yet attached. A test hands the timeline to a node with runAction, then starts
// it with play or a goto call. Each frame() step moves a playing timeline on by one of its own
// frames, so counts passed to frames() can be read as distances on the timeline.
class TimelineTest : public testing_support::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        write("ui/UI_Door.csb", kDoor);
        root = LayoutReader::createNode("ui/UI_Door.csb");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a
        // null root or timeline.
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        door = Widget::seekNodeByName(root, "Door");
        sign = Widget::seekNodeByName(root, "Sign");
        timeline = LayoutReader::createTimeline("ui/UI_Door.csb");
        ASSERT_NE(timeline, nullptr);
    }
    [[nodiscard]] float doorX() const { return door->getPositionX(); }

    Node* root = nullptr;
    Node* door = nullptr;
    Node* sign = nullptr;
    ActionTimeline* timeline = nullptr;
};

// The door's opacity track holds 0 at frame 0, so an opacity still at 255 shows that attaching the
// timeline does not apply even its first frame.
TEST_F(TimelineTest, ATimelineStartsStoppedAtFrameZeroAndTouchesNothingUntilPlayed) {
    root->runAction(timeline);
    frames(5);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    EXPECT_EQ(timeline->getDuration(), 20);
    EXPECT_EQ(door->getOpacity(), 255);  // as the layout left it
}

TEST_F(TimelineTest, PlayingOnceShowsEachFrameAndCallsTheEndOnce) {
    int ends = 0, lastFrames = 0;
    // This callback belongs to the name "open", while the last-frame callback is set for the
    // timeline as a whole. Both lambdas hold references to the local counters, which must outlive
    // the stepping.
    timeline->setAnimationEndCallFunc("open", [&] { ++ends; });
    timeline->setLastFrameCallFunc([&] { ++lastFrames; });
    root->runAction(timeline);
    ASSERT_TRUE(timeline->play("open", false));
    EXPECT_EQ(doorX(), 0);  // the first frame at once
    EXPECT_EQ(door->getOpacity(), 0);
    frames(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 5);
    EXPECT_FLOAT_EQ(doorX(), 50);
    EXPECT_EQ(door->getOpacity(), 50);  // quadIn: a quarter of the way at half the time
    EXPECT_TRUE(sign->isVisible());
    // A single number scales both axes, so x runs from 1 to 2 and y from 1 to 3. Halfway, x is 1 +
    // 0.5 * 1 = 1.5.
    EXPECT_EQ(root->getScaleX(), 1.5f);
    // Now at frame 9, one short of the end, where the callback must still be silent.
    frames(4);
    EXPECT_EQ(ends, 0);
    frame();
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    EXPECT_FLOAT_EQ(doorX(), 100);
    EXPECT_EQ(door->getColor(), (engine::Color3B{0, 0, 255}));
    EXPECT_EQ(root->getScaleY(), 3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_FALSE(timeline->isPlaying());
    // Had playback run on into "close", ten more steps would reach frame 20 and put the door back
    // at 0. Staying at 100 shows it stopped at frame 10.
    frames(10);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(doorX(), 100);
}

TEST_F(TimelineTest, ALoopGoesBackToItsStartAndCallsTheEndEveryRound) {
    int ends = 0;
    timeline->setAnimationEndCallFunc("close", [&] { ++ends; });
    root->runAction(timeline);
    timeline->play("close", true);
    frames(5);
    EXPECT_FLOAT_EQ(doorX(), 100);
    frames(5);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(doorX(), 0);  // "constant" holds 100 until frame 20 jumps to 0
    // The end frame is shown for a step of its own before the loop wraps, so this step lands on
    // frame 10, not 11. A repeated round therefore takes eleven steps: one to go back and ten to
    // reach 20 again.
    frame();
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    EXPECT_FLOAT_EQ(doorX(), 100);
    frames(10);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(TimelineTest, AnEndCallbackMayPlayTheNextAnimation) {
    std::vector<std::string> calls;
    timeline->setAnimationEndCallFunc("open", [&] {
        calls.push_back("open");
        // Starting an animation from inside the end callback must win over the ending of "open",
        // or the new one would be stopped as soon as it began.
        timeline->play("close", false);
    });
    timeline->setAnimationEndCallFunc("close", [&] { calls.push_back("close"); });
    root->runAction(timeline);
    timeline->play("open", false);
    // The tenth step ends "open", and its callback has already set the timeline to the start of
    // "close", which is also frame 10.
    frames(10);
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    EXPECT_TRUE(timeline->isPlaying());
    frames(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "close"}));
    EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(TimelineTest, GotoFrameAndPauseShowsOneFrame) {
    root->runAction(timeline);
    // Frame 15 lies in the "constant" stretch from 10 to 20, so the door keeps the 100 of the
    // earlier key.
    timeline->gotoFrameAndPause(15);
    EXPECT_FLOAT_EQ(doorX(), 100);
    // Jumping backwards works too: frame 3 of 10 gives 0.3 * 100 = 30.
    timeline->gotoFrameAndPause(3);
    EXPECT_FLOAT_EQ(doorX(), 30);
    frames(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 3);
    // Plays a range given by numbers instead of a name. Four steps from frame 2 reach the end at
    // 6, where x is 60.
    timeline->gotoFrameAndPlay(2, 6, false);
    frames(4);
    EXPECT_FLOAT_EQ(doorX(), 60);
    EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(TimelineTest, ASingleFrameAnimationEndsOnItsFirstStep) {
    int ends = 0;
    timeline->setAnimationEndCallFunc("blink", [&] { ++ends; });
    root->runAction(timeline);
    timeline->play("blink", false);
    // play() shows frame 4 at once, which puts the door at 0.4 * 100 = 40; the single step after
    // it finishes the animation.
    EXPECT_FLOAT_EQ(doorX(), 40);
    frame();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timeline->isPlaying());
}

// Door and Sign lie below Panel_Game, so they can be found from there although the timeline was
// made for the whole layout.
TEST_F(TimelineTest, RunOnANodeBelowTheRootItFindsTheAnimatedNodesByName) {
    Node* game = Widget::seekNodeByName(root, "Panel_Game");
    game->runAction(timeline);
    timeline->play("open", false);
    frames(10);
    EXPECT_FLOAT_EQ(doorX(), 100);
    // The root's own tracks go to the node it runs on.
    EXPECT_EQ(game->getScaleX(), 2);
    EXPECT_EQ(root->getScaleX(), 1);
}

TEST_F(TimelineTest, UnknownAnimationsAreLoggedAndIgnored) {
    root->runAction(timeline);
    EXPECT_FALSE(timeline->play("wobble", true));
    EXPECT_TRUE(log.has({"no animation \"wobble\""}));
    EXPECT_TRUE(timeline->isAnimationInfoExists("close"));
    EXPECT_EQ(timeline->getAnimationInfo("close").end, 20);
}

TEST_F(TimelineTest, ATimelineStoppedWithItsNodeLeavesNothingBehind) {
    engine::ActionManager& actions = engine::Director::instance().getActionManager();
    const size_t idleTargets = actions.getNumberOfTargets();
    root->runAction(timeline);
    timeline->play("open", true);
    frames(3);
    EXPECT_EQ(actions.getNumberOfTargets(), idleTargets + 1);
    // Held past its node, the timeline must let go of the node that goes.
    engine::RefPtr<ActionTimeline> held(timeline);
    root->removeFromParent();
    root = nullptr;
    frames(3);  // nothing runs on the freed layout (the sanitizer build would stop here)
    EXPECT_EQ(actions.getNumberOfTargets(), idleTargets);
    EXPECT_EQ(held->getTarget(), nullptr);
}

}  // namespace
