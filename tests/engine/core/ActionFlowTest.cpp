// [core][Action] sequences, spawns and repeats: leftover time, call order inside a frame, and
// actions that stop themselves or remove their node while they run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Actions.h"
#include "engine/core/Node.h"
#include "support/FrameTime.h"
#include "support/RunningScene.h"

namespace {

using namespace engine;

using testing_support::kFrame;

// Runs actions on nodes of a live scene and records calls as frame number plus text, so a single
// comparison of log_ checks both the order of calls and their timing. The parameterised suites
// below build on it.
class ActionFlow : public testing_support::RunningSceneTest {
protected:
    // The scene keeps the node alive. The returned pointer is good only while the node stays
    // there, unless the test holds a RefPtr.
    Node* addNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
    // Runs n frames, numbering them from 1 since the test began.
    void run(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            // Counted before the frame runs, so calls made during the first frame are logged as 1.
            ++frameNo_;
            frame(dt);
        }
    }
    // A call that notes the frame it ran on.
    CallFunc* note(const std::string& what) {
        // Copies the text, since the call runs long after note() has returned, but reads frameNo_
        // only when it fires.
        return CallFunc::create([this, what] { log_.push_back(std::to_string(frameNo_) + what); });
    }
    int frameNo_ = 0;
    std::vector<std::string> log_;
};

TEST_F(ActionFlow, LeftoverTimeFlowsIntoTheNextAction) {
    Node* node = addNode();
    node->runAction(
        Sequence::create(MoveTo::create(0.25f, {25, 0}), MoveTo::create(0.5f, {25, 50})));
    run(3, 0.1f);  // 0.3 s: the first move is over, the second 0.05 s in
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    // 0.05 s of the 0.5 s move covers a tenth of 50. If the leftover were dropped, y would still
    // be 0.
    EXPECT_NEAR(node->getPositionY(), 5, 1e-4);
}

TEST_F(ActionFlow, CallsBetweenActionsRunInTheFrameTheyAreReached) {
    Node* node = addNode();
    // 0.5 s is frame 30, and the move of 0.1 s ends six frames later. Calls take no time, so a and
    // b share a frame. The closing nullptr is accepted and adds no action.
    node->runAction(Sequence::create(DelayTime::create(0.5f), note(" a"), note(" b"),
                                     MoveBy::create(0.1f, {10, 0}), note(" c"), nullptr));
    run(40);
    EXPECT_EQ(log_, (std::vector<std::string>{"30 a", "30 b", "36 c"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionFlow, DelayedCallsOfOneFrameRunInTheOrderTheyWereStarted) {
    Node* first = addNode();
    Node* second = addNode();
    // The node added last runs its action first, which tells the order of starting apart from the
    // order in the scene.
    second->runAction(Sequence::create(DelayTime::create(0.5f), note(" second node")));
    first->runAction(Sequence::create(DelayTime::create(0.5f), note(" first node, first")));
    first->runAction(Sequence::create(DelayTime::create(0.5f), note(" first node, second")));
    run(31);
    // Nodes in the order they first ran an action; a node's actions in the order they were run.
    EXPECT_EQ(log_, (std::vector<std::string>{"30 second node", "30 first node, first",
                                              "30 first node, second"}));
}

// The call fires on frame 6, at 0.1 s. The move it starts gets no share of that frame, so x
// becomes 60 / 60 = 1 only on frame 7.
TEST_F(ActionFlow, AnActionStartedDuringAFrameIsFirstSteppedInTheNext) {
    Node* node = addNode();
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([](Node* n) {
                                         n->runAction(MoveBy::create(1, {60, 0}));
                                     })));
    run(6);
    EXPECT_EQ(node->getPositionX(), 0);
    run(1);
    EXPECT_NEAR(node->getPositionX(), 1, 1e-4);
}

TEST_F(ActionFlow, EmptyAndInstantOnlySequencesEndOnTheirFirstStep) {
    Node* node = addNode();
    node->runAction(Sequence::create());
    node->runAction(Sequence::create(note(" x"), Hide::create(), note(" y")));
    run(1);
    // The 1 also shows that runAction itself runs nothing; a call made there would be logged with
    // 0.
    EXPECT_EQ(log_, (std::vector<std::string>{"1 x", "1 y"}));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionFlow, SpawnEndsWithItsLongestAction) {
    Node* node = addNode();
    node->runAction(
        Spawn::create(MoveBy::create(0.5f, {10, 0}), FadeTo::create(1, 0), note(" go")));
    // 0.75 s: the move ended at 0.5 s, while the fade is three quarters done and keeps the spawn
    // alive.
    run(45);
    EXPECT_EQ(log_, (std::vector<std::string>{"1 go"}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(node->getOpacity(), 64);  // 255 / 4, rounded
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    run(15);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// In steps of 0.1 s, laps of 0.25 s end at 0.25, 0.5 and 0.75 s, reached on frames 3, 5 and 8. If
// each lap dropped its leftover, they would end on 3, 6 and 9.
TEST_F(ActionFlow, RepeatRestartsEachRoundAndCarriesTheLeftover) {
    Node* node = addNode();
    node->runAction(
        Repeat::create(Sequence::create(MoveBy::create(0.25f, {10, 0}), note(" lap")), 3));
    run(3, 0.1f);
    EXPECT_NEAR(node->getPositionX(), 12, 1e-4);  // one lap, then 0.05 s into the second
    run(5, 0.1f);
    EXPECT_EQ(log_, (std::vector<std::string>{"3 lap", "5 lap", "8 lap"}));
    EXPECT_NEAR(node->getPositionX(), 30, 1e-4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Rounds of no length use up no time, so all three fit in the first step. The second frame shows
// that no more follow.
TEST_F(ActionFlow, RepeatOfAnInstantRunsAllRoundsInOneStep) {
    Node* node = addNode();
    node->runAction(Repeat::create(note(" tick"), 3));
    run(2);
    EXPECT_EQ(log_, (std::vector<std::string>{"1 tick", "1 tick", "1 tick"}));
}

TEST_F(ActionFlow, RepeatForeverKeepsGoingUntilStoppedByTag) {
    Node* node = addNode();
    // With an empty text the log holds bare frame numbers.
    Action* loop = RepeatForever::create(Sequence::create(DelayTime::create(0.25f), note("")));
    loop->setTag(7);
    node->runAction(loop);
    node->runAction(MoveBy::create(10, {10, 0}))->setTag(8);
    // Two seconds hold eight rounds of 0.25 s, the last of them ending on frame 120.
    run(120);
    EXPECT_EQ(log_.size(), 8u);
    EXPECT_EQ(log_.back(), "120");
    EXPECT_EQ(node->getActionByTag(7), loop);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    // Another half second would add two entries if the loop were still running.
    run(30);
    EXPECT_EQ(log_.size(), 8u);
    EXPECT_NE(node->getActionByTag(8), nullptr);
}

// A round of no length never uses up the step, so repeating until the time is spent would not end.
// One round a frame is the rule.
TEST_F(ActionFlow, RepeatForeverOfAnInstantRunsOnceAFrame) {
    Node* node = addNode();
    node->runAction(RepeatForever::create(note("")));
    run(5);
    EXPECT_EQ(log_, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TEST_F(ActionFlow, RepeatForeverCarriesTheLeftoverIntoTheNextRound) {
    Node* node = addNode();
    node->runAction(RepeatForever::create(
        Sequence::create(PlaceAt::create({0, 0}), MoveBy::create(0.25f, {10, 0}))));
    run(3, 0.1f);
    // 0.05 s into the second round gives 10 * 0.05 / 0.25 = 2. A result of 12 would mean PlaceAt
    // had not run again, and 10 that the leftover was lost.
    EXPECT_NEAR(node->getPositionX(), 2, 1e-4);
}

TEST_F(ActionFlow, RemoveSelfTakesTheNodeOutAndEndsTheSequence) {
    Node* node = addNode();
    node->runAction(
        Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), note(" after")));
    run(5);
    EXPECT_EQ(node->getParent(), scene);
    run(1);
    // Asks the scene, not the node, because the node may no longer exist and its pointer must not
    // be used from here on.
    EXPECT_EQ(scene->getChildrenCount(), 0u);  // the node itself is freed with the frame
    run(2);
    EXPECT_TRUE(log_.empty());
}

TEST_F(ActionFlow, RemoveSelfWithoutCleanupKeepsTheActionsOfAHeldNode) {
    // The RefPtr keeps the node alive once the scene has let go of it; with a raw pointer the
    // checks below could read freed memory.
    RefPtr<Node> node = addNode();
    node->runAction(Sequence::create(RemoveSelf::create(false), MoveBy::create(1, {60, 0})));
    run(1);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // The step that removed it still finishes; later frames wait while it is out of the scene.
    EXPECT_NEAR(node->getPositionX(), 1, 1e-4);
    run(10);
    EXPECT_NEAR(node->getPositionX(), 1, 1e-4);
    scene->addChild(node.get());
    // The move has 59 frames to go, so one is spare. Time spent outside the scene does not count
    // towards it.
    run(60);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
}

// Actions that stop what runs them, or free their node, while they are being stepped.
struct SelfStopCase {
    const char* what;
    // Returns an action that stops itself or frees the node, with never placed where it would run
    // only if the action went on.
    std::function<Action*(Node* node, CallFunc* never)> make;
};

class ActionStopsItself : public ActionFlow, public ::testing::WithParamInterface<SelfStopCase> {};

// The second action gives the node more to step after the first has stopped everything. The node
// may be freed in the first frame, so only the log is read afterwards, and the last three frames
// are there to bring out a crash from leftovers.
TEST_P(ActionStopsItself, GoesNoFurtherAndDoesNotCrash) {
    Node* node = addNode();
    node->runAction(GetParam().make(node, note(" never")));
    node->runAction(MoveBy::create(1, {60, 0}));
    run(3);
    EXPECT_TRUE(log_.empty());
    run(3);
}

// Both steps are instant, so without the stop never would be reached in the very same step.
Sequence* stopAll(CallFunc* never) {
    return Sequence::create(CallFuncN::create([](Node* n) { n->stopAllActions(); }), never);
}

// Stops from inside each kind of container, since each has its own loop that must notice that it
// was ended. The spawn case needs never in two places and clones it so that they do not share one
// action object.
INSTANTIATE_TEST_SUITE_P(
    Core, ActionStopsItself,
    ::testing::Values(
        SelfStopCase{"stop_all_in_sequence", [](Node*, CallFunc* never) { return stopAll(never); }},
        SelfStopCase{
            "stop_all_in_spawn",
            [](Node*, CallFunc* never) { return Spawn::create(stopAll(never->clone()), never); }},
        SelfStopCase{"stop_all_in_repeat",
                     [](Node*, CallFunc* never) {
                         // The 0.01 s delay is shorter than a frame, so the stop comes in the
                         // middle of a step with time left over, which would otherwise flow into
                         // never and the next round.
                         return Repeat::create(
                             Sequence::create(
                                 DelayTime::create(0.01f),
                                 CallFuncN::create([](Node* n) { n->stopAllActions(); }), never),
                             5);
                     }},
        SelfStopCase{"stop_all_in_repeat_forever",
                     [](Node*, CallFunc* never) { return RepeatForever::create(stopAll(never)); }},
        SelfStopCase{"stop_all_inside_an_ease",
                     [](Node*, CallFunc* never) {
                         return EaseSineIn::create(Sequence::create(
                             DelayTime::create(0.01f),
                             CallFuncN::create([](Node* n) { n->stopAllActions(); }), never));
                     }},
        SelfStopCase{"free_the_node",
                     [](Node*, CallFunc* never) {
                         // Removing the node drops the scene's hold on it while its own action is
                         // still being stepped.
                         return Sequence::create(
                             CallFuncN::create([](Node* n) { n->removeFromParent(); }), never);
                     }},
        SelfStopCase{"remove_in_repeat_forever",
                     [](Node*, CallFunc* never) {
                         return RepeatForever::create(
                             Sequence::create(RemoveSelf::create(), never));
                     }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ActionFlow, AnActionMayStopItselfByName) {
    Node* node = addNode();
    // Filled in after the lambda is made, which is why the lambda captures it by reference; the
    // call only reads it frames later. The RefPtr also keeps the action alive while it stops
    // itself.
    RefPtr<Action> self;
    self = node->runAction(Sequence::create(
        DelayTime::create(0.05f),
        CallFuncN::create([&self](Node* n) { n->stopAction(self.get()); }), note(" never")));
    run(10);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// --- reverse and clone ---

struct ReverseCase {
    const char* what;
    // A factory, so the action is built while its test runs and not when the suite is registered.
    std::function<FiniteTimeAction*()> make;
};

class ActionReverse : public ActionFlow, public ::testing::WithParamInterface<ReverseCase> {};

// Runs each action forwards and then its reverse, and expects the node back where it began. The
// reverse is taken from an action that never ran, so it has to follow from the arguments alone.
TEST_P(ActionReverse, ACloneThenTheReverseComeBackToTheStart) {
    Node* node = addNode();
    // Values away from the defaults, so a reverse that merely resets the node is caught.
    node->setPosition(10, 20);
    node->setScale(2);
    node->setRotation(30);
    node->setColor({100, 100, 100});
    FiniteTimeAction* action = GetParam().make();
    FiniteTimeAction* back = action->reverse();
    ASSERT_NE(back, nullptr);
    node->runAction(Sequence::create(action->clone(), back));
    // Every case lasts 0.5 s, so there and back takes 60 frames, with one to spare.
    run(61);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 20, 1e-3);
    EXPECT_NEAR(node->getScaleX(), 2, 1e-4);
    EXPECT_NEAR(node->getRotation(), 30, 1e-3);
    EXPECT_EQ(node->getColor(), (Color3B{100, 100, 100}));
}

// Only relative actions and containers of them, as these alone can be reversed. The tint stays
// between 50 and 150, so no channel is clamped, which would lose the way back.
INSTANTIATE_TEST_SUITE_P(
    Core, ActionReverse,
    ::testing::Values(
        ReverseCase{"move_by",
                    [] {
                        return MoveBy::create(0.5f, {30, -40});
                    }},
        ReverseCase{"jump_by",
                    [] {
                        return JumpBy::create(0.5f, {30, 0}, 20, 2);
                    }},
        ReverseCase{"bezier_by",
                    [] {
                        return BezierBy::create(0.5f, {{0, 50}, {50, 50}, {50, 0}});
                    }},
        ReverseCase{"scale_by", [] { return ScaleBy::create(0.5f, 1.5f); }},
        ReverseCase{"rotate_by", [] { return RotateBy::create(0.5f, 400); }},
        ReverseCase{"tint_by", [] { return TintBy::create(0.5f, 50, -50, 10); }},
        ReverseCase{"sequence",
                    [] {
                        return Sequence::create(MoveBy::create(0.25f, {10, 0}),
                                                RotateBy::create(0.25f, 90));
                    }},
        ReverseCase{
            "spawn",
            [] {
                // The scaling ends well before the move, so the two halves of the spawn have
                // unequal lengths in both directions.
                return Spawn::create(MoveBy::create(0.5f, {10, 0}), ScaleBy::create(0.2f, 2));
            }},
        ReverseCase{"repeat",
                    [] {
                        return Repeat::create(MoveBy::create(0.1f, {5, 5}), 5);
                    }},
        ReverseCase{"eased",
                    [] {
                        return EaseBackIn::create(MoveBy::create(0.5f, {10, 10}));
                    }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ActionReverseNull, ToActionsHaveNoReverse) {
    // MoveTo knows where it ends but not where it starts, so there is nothing to go back to.
    EXPECT_EQ(MoveTo::create(1, {1, 1})->reverse(), nullptr);
    // One child without a reverse makes the whole sequence return null rather than a partial
    // reverse.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, {1, 1}), ScaleTo::create(1, 2))->reverse(),
              nullptr);
    Director::instance().reset();
}

}  // namespace
