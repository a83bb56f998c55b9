// [core][Action] what each action does to its node at chosen frames, and when it ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Actions.h"
#include "engine/core/Node.h"
#include "support/FrameTime.h"
#include "support/RunningScene.h"

namespace {

using namespace engine;

using testing_support::kFrame;

using ValueProbe = std::function<float(const Node&)>;
float posX(const Node& n) {
    return n.getPositionX();
}
float posY(const Node& n) {
    return n.getPositionY();
}
float scaleX(const Node& n) {
    return n.getScaleX();
}
float scaleY(const Node& n) {
    return n.getScaleY();
}
float rotation(const Node& n) {
    return n.getRotation();
}
float opacity(const Node& n) {
    return n.getOpacity();
}
float red(const Node& n) {
    return n.getColor().r;
}
float visible(const Node& n) {
    return n.isVisible() ? 1 : 0;
}

struct TimedCase {
    const char* what;
    std::function<Action*()> make;
    ValueProbe probe;
    std::vector<std::pair<int, float>> expected;  // (frame after the run, value), in order
    std::function<void(Node&)> setup = [](Node&) {};
};

class ActionAtFrames : public testing_support::RunningSceneTest,
                       public ::testing::WithParamInterface<TimedCase> {};

TEST_P(ActionAtFrames, HasTheExpectedValues) {
    const TimedCase& c = GetParam();
    Node* node = Node::create();
    scene->addChild(node);
    c.setup(*node);
    node->runAction(c.make());
    int frameNo = 0;
    for (const auto& [at, value] : c.expected) {
        while (frameNo < at) {
            frame(kFrame);
            ++frameNo;
        }
        EXPECT_NEAR(c.probe(*node), value, 1e-3) << "at frame " << at;
    }
}

const BezierConfig kTimedArc{{0, 100}, {100, 100}, {100, 0}};

INSTANTIATE_TEST_SUITE_P(
    Core, ActionAtFrames,
    ::testing::Values(
        TimedCase{"move_to",
                  [] {
                      return MoveTo::create(1, {60, 30});
                  },
                  posX,
                  {{1, 1}, {30, 30}, {60, 60}, {61, 60}}},
        TimedCase{"move_by",
                  [] {
                      return MoveBy::create(0.5f, {0, -30});
                  },
                  posY,
                  {{15, -15}, {30, -30}, {40, -30}},
                  [](Node& n) { n.setPosition(5, 0); }},
        TimedCase{"zero_duration_move",
                  [] {
                      return MoveTo::create(0, {7, 8});
                  },
                  posX,
                  {{1, 7}}},
        TimedCase{"scale_to_x", [] { return ScaleTo::create(1, 2, 3); }, scaleX, {{30, 1.5f}}},
        TimedCase{"scale_to_y", [] { return ScaleTo::create(1, 2, 3); }, scaleY, {{30, 2}}},
        TimedCase{"scale_by",
                  [] { return ScaleBy::create(1, 3); },
                  scaleX,
                  {{30, 4}, {60, 6}},
                  [](Node& n) { n.setScale(2); }},
        TimedCase{"rotate_to_straight",
                  [] { return RotateTo::create(1, 90); },
                  rotation,
                  {{30, 135}, {60, 90}},
                  [](Node& n) { n.setRotation(180); }},
        TimedCase{"rotate_to_many_turns",
                  [] { return RotateTo::create(1, 3690); },
                  rotation,
                  {{60, 3690}}},
        TimedCase{"rotate_by",
                  [] { return RotateBy::create(1, -720); },
                  rotation,
                  {{15, -180}, {60, -720}}},
        TimedCase{"fade_to", [] { return FadeTo::create(1, 55); }, opacity, {{30, 155}, {60, 55}}},
        TimedCase{"fade_out", [] { return FadeOut::create(0.5f); }, opacity, {{10, 170}, {30, 0}}},
        TimedCase{"fade_in",
                  [] { return FadeIn::create(1); },
                  opacity,
                  {{20, 85}, {60, 255}},
                  [](Node& n) { n.setOpacity(0); }},
        TimedCase{
            "tint_to", [] { return TintTo::create(1, 55, 0, 255); }, red, {{30, 155}, {60, 55}}},
        TimedCase{"tint_by_clamps",
                  [] { return TintBy::create(1, -300, 0, 0); },
                  red,
                  {{20, 170}, {60, 0}}},
        TimedCase{"jump_apex",
                  [] {
                      return JumpBy::create(1, {100, 0}, 50, 1);
                  },
                  posY,
                  {{15, 37.5f}, {30, 50}, {60, 0}}},
        TimedCase{"jump_along",
                  [] {
                      return JumpBy::create(1, {100, 0}, 50, 1);
                  },
                  posX,
                  {{30, 50}, {60, 100}}},
        TimedCase{"two_jumps",
                  [] {
                      return JumpBy::create(1, {0, 0}, 40, 2);
                  },
                  posY,
                  {{15, 40}, {30, 0}, {45, 40}, {60, 0}}},
        TimedCase{"jump_to",
                  [] {
                      return JumpTo::create(1, {100, 20}, 50, 1);
                  },
                  posY,
                  {{30, 60}, {60, 20}}},
        TimedCase{"bezier_to_mid_x",
                  [] { return BezierTo::create(1, kTimedArc); },
                  posX,
                  {{30, 50}, {60, 100}}},
        TimedCase{"bezier_to_mid_y",
                  [] { return BezierTo::create(1, kTimedArc); },
                  posY,
                  {{30, 75}, {60, 0}}},
        TimedCase{"bezier_by_mid_y",
                  [] { return BezierBy::create(1, kTimedArc); },
                  posY,
                  {{30, 85}, {60, 10}},
                  [](Node& n) { n.setPosition(10, 10); }},
        // Two blinks: hidden in the first half of each half second, shown in the second.
        TimedCase{"blink",
                  [] { return Blink::create(1, 2); },
                  visible,
                  {{6, 0}, {21, 1}, {36, 0}, {51, 1}, {60, 1}}},
        TimedCase{"blink_restores_hidden",
                  [] { return Blink::create(1, 2); },
                  visible,
                  {{21, 1}, {60, 0}},
                  [](Node& n) { n.setVisible(false); }}),
    [](const auto& info) { return std::string(info.param.what); });

// --- when actions end ---

class ActionTiming : public testing_support::RunningSceneTest {
protected:
    // The node joins the scene at once because actions of a node outside it do not advance.
    Node* addNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
};

// The last frame is the duration divided by dt, 0.1 s at 60 frames per second giving 6, but at
// least 1, as the zero duration row shows.
struct EndCase {
    const char* what;
    float duration;
    float dt;
    int lastFrame;  // the frame on which the action is done
};

class ActionEnds : public testing_support::RunningSceneTest,
                   public ::testing::WithParamInterface<EndCase> {};

TEST_P(ActionEnds, OnTheFrameItsTimeIsUp) {
    const EndCase& c = GetParam();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(c.duration, {100, 0}));
    // Stops one frame short, where the action must still be running. For a zero duration this is
    // no frame at all, so the action must not finish inside runAction.
    frames(c.lastFrame - 1, c.dt);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_LT(node->getPositionX(), 100);
    frame(c.dt);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // An exact comparison on purpose: the last step has to land on the target itself, whatever the
    // frame times summed to.
    EXPECT_EQ(node->getPositionX(), 100);
}

// Float frame times sum to slightly under or over round durations; neither may cost a frame.
INSTANTIATE_TEST_SUITE_P(Core, ActionEnds,
                         ::testing::Values(EndCase{"one_second_at_60", 1, 1.0f / 60, 60},
                                           EndCase{"one_second_at_50", 1, 1.0f / 50, 50},
                                           EndCase{"tenth_at_60", 0.1f, 1.0f / 60, 6},
                                           EndCase{"ten_seconds_at_60", 10, 1.0f / 60, 600},
                                           EndCase{"zero_duration", 0, 1.0f / 60, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

// A quarter second of a one-second move gives 25. An action that used its first frame just to note
// the start would still be at 0.
TEST_F(ActionTiming, FirstStepAdvancesByThatFramesTime) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1, {100, 0}));
    frame(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
}

// The RefPtr keeps the node alive while it has no parent. The 30 frames before it joins the scene
// must not count, so 30 more bring it to 50 and not to 100.
TEST_F(ActionTiming, ActionsOfANodeOutsideTheSceneWait) {
    RefPtr<Node> node = Node::create();
    node->runAction(MoveBy::create(1, {100, 0}));
    frames(30, kFrame);
    EXPECT_EQ(node->getPositionX(), 0);
    scene->addChild(node.get());
    frames(30, kFrame);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
}

// Both actions change the position of one node, so each must add its own change. If the jump set
// positions from its own start, its x of 0 would undo the move.
TEST_F(ActionTiming, MovesStackWithOtherMoves) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(JumpBy::create(1, {0, 20}, 10, 1));
    frames(30, kFrame);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 20, 1e-3);  // halfway up 20, plus the apex 10
    frames(30, kFrame);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 20, 1e-3);
}

// Frame 6 lies in the first hidden stretch of the blink. The ASSERT matters: were the node visible
// at that point, the last check would prove nothing.
TEST_F(ActionTiming, StoppedBlinkGivesBackVisibility) {
    Node* node = addNode();
    Action* blink = node->runAction(Blink::create(1, 2));
    frames(6, kFrame);
    ASSERT_FALSE(node->isVisible());
    node->stopAction(blink);
    EXPECT_TRUE(node->isVisible());
}

}  // namespace
