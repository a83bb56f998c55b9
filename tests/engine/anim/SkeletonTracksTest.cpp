// Playing the hero skeleton on tracks: events in order as frames pass them (several in one
// frame, across loops), completion, queued animations taking over, time scale, and listeners
// that change the tracks while they are told something.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SkeletonFixture.h"
#include "support/RunningScene.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class SkeletonTracksTest : public testing_support::RunningSceneTest {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        node = SkeletonAnimation::createWithResource(testing_support::loadHero());
        ASSERT_TRUE(node);
        scene->addChild(node);
        recorder.listenTo(node);
    }
    void TearDown() override {
        node = nullptr;
        RunningSceneTest::TearDown();
        AutoreleasePool::instance().drain();
    }
    float armAngle() { return node->findBone("arm")->rotation; }

    SkeletonAnimation* node = nullptr;
    testing_support::SkeletonRecorder recorder;
};

}  // namespace

TEST_F(SkeletonTracksTest, EventsArriveInOrderWhenTheFramePassesThem) {
    node->setAnimation(0, "swing", false);
    frame(0.25f);
    EXPECT_THAT(recorder.take(), ElementsAre("start 0 swing"));
    frame(0.25f);  // reaches 0.5 exactly: the key at 0.5 fires
    EXPECT_THAT(recorder.take(), ElementsAre("event 0 step 1 0.5 left"));
    frame(0.75f);  // 0.5 .. 1.25 passes both keys at 1.0, in file order
    EXPECT_THAT(recorder.take(), ElementsAre("event 0 hit 0 0 hand", "event 0 step 2 0.5 right"));
    frame(1.0f);
    EXPECT_THAT(recorder.take(), ElementsAre("event 0 hit 0 0 hand", "complete 0 1"));
    frame(1.0f);  // a finished animation holds its last pose and says nothing more
    EXPECT_TRUE(recorder.take().empty());
    EXPECT_EQ(node->getCurrentAnimationName(0), "swing");
    EXPECT_FLOAT_EQ(armAngle(), 0);
}

TEST_F(SkeletonTracksTest, OneLongFrameFiresEverythingItPasses) {
    node->setAnimation(0, "swing", false);
    frame(3.0f);
    EXPECT_THAT(recorder.take(),
                ElementsAre("start 0 swing", "event 0 step 1 0.5 left", "event 0 hit 0 0 hand",
                            "event 0 step 2 0.5 right", "event 0 hit 0 0 hand", "complete 0 1"));
}

TEST_F(SkeletonTracksTest, LoopingFiresEveryPassAndCountsLoops) {
    node->setAnimation(0, "idle", true);  // 0.5 s, an event at 0.25
    frames(6, 0.125f);                    // 0.75 s
    EXPECT_THAT(recorder.take(), ElementsAre("start 0 idle", "event 0 step 1 0.5 left",
                                             "complete 0 1", "event 0 step 1 0.5 left"));
    frame(1.0f);  // 0.75 .. 1.75: two boundaries and one event inside
    EXPECT_THAT(recorder.take(), ElementsAre("complete 0 2", "event 0 step 1 0.5 left",
                                             "complete 0 3", "event 0 step 1 0.5 left"));
    EXPECT_NEAR(armAngle(), 10 + 10 * (0.25f / 0.5f), 1e-3);  // 1.75 s is 0.25 into a pass
}

TEST_F(SkeletonTracksTest, QueuedAnimationStartsWhenTheFirstEnds) {
    node->setAnimation(0, "idle", false);
    node->addAnimation(0, "swing", false);
    frame(0.25f);
    EXPECT_EQ(node->getCurrentAnimationName(0), "idle");
    recorder.take();
    frame(0.5f);  // idle ends at 0.5; the last 0.25 s of the step already runs the swing
    EXPECT_THAT(recorder.take(), ElementsAre("complete 0 1", "end 0", "start 0 swing"));
    EXPECT_EQ(node->getCurrentAnimationName(0), "swing");
    EXPECT_NEAR(armAngle(), 22.5f, 1e-3);
}

TEST_F(SkeletonTracksTest, QueuedAfterALoopWaitsForTheEndOfThePass) {
    node->setAnimation(0, "idle", true);
    frame(0.625f);                        // into the second pass
    node->addAnimation(0, "jump", true);  // after this pass: at 1.0
    frame(0.25f);
    EXPECT_EQ(node->getCurrentAnimationName(0), "idle");
    frame(0.25f);
    EXPECT_EQ(node->getCurrentAnimationName(0), "jump");
}

TEST_F(SkeletonTracksTest, PositiveDelayCountsFromTheStartOfThePreviousOne) {
    node->setAnimation(0, "swing", false);
    node->addAnimation(0, "idle", true, 0.75f);
    frame(0.5f);
    EXPECT_EQ(node->getCurrentAnimationName(0), "swing");
    frame(0.5f);
    EXPECT_EQ(node->getCurrentAnimationName(0), "idle");
}

TEST_F(SkeletonTracksTest, HigherTrackOverridesWhatItKeys) {
    node->setAnimation(0, "swing", false);
    node->setAnimation(1, "jump", false);
    frame(0.5f);
    EXPECT_FLOAT_EQ(armAngle(), 0);                    // jump's stepped 0 wins over swing's 45
    EXPECT_FLOAT_EQ(node->findBone("arm")->x, 12.5f);  // swing's translation still shows
    node->clearTrack(1);
    EXPECT_FLOAT_EQ(armAngle(), 45);
    EXPECT_EQ(node->getCurrentAnimationName(1), "");
}

TEST_F(SkeletonTracksTest, TimeScaleSpeedsTheTracks) {
    node->setTimeScale(2);
    node->setAnimation(0, "swing", false);
    frame(0.25f);
    EXPECT_NEAR(armAngle(), 45, 1e-3);
}

TEST_F(SkeletonTracksTest, ReplacingFromAListenerSilencesTheOldAnimation) {
    node->setAnimation(0, "swing", false);
    node->setEventListener([this](int, const std::string& name, int, float, const std::string&) {
        recorder.calls.push_back("event " + name);
        if (name == "hit") node->setAnimation(0, "idle", true);
    });
    frame(1.5f);  // step, hit (replaces), and the second key at 1.0 is never told
    EXPECT_THAT(recorder.take(),
                ElementsAre("start 0 swing", "event step", "event hit", "end 0", "start 0 idle"));
    frame(0.25f);
    EXPECT_THAT(recorder.take(), ElementsAre("event step"));
}

TEST_F(SkeletonTracksTest, ACompleteListenerMayRemoveTheNode) {
    node->setAnimation(0, "idle", false);
    node->setCompleteListener([this](int, int) { node->removeFromParent(); });
    frame(1.0f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    node = nullptr;
}

TEST_F(SkeletonTracksTest, UnknownAnimationIsRefusedWithALogLine) {
    testing_support::LogCapture log;
    EXPECT_FALSE(node->setAnimation(0, "fly", true));
    EXPECT_TRUE(log.has({"hero.json has no animation 'fly'"}));
    EXPECT_FALSE(node->addAnimation(-1, "idle", true));
    EXPECT_EQ(node->getCurrentAnimationName(0), "");
}

TEST_F(SkeletonTracksTest, AnimationNamesInFileOrderAndPoseBox) {
    EXPECT_THAT(node->getAnimationNames(), ElementsAre("swing", "idle", "jump"));
    node->setPosition(100, 50);
    node->setScale(2);
    const Rect box = node->getPoseBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), 100 - 20);
    EXPECT_FLOAT_EQ(box.getMaxY(), 50 + 100);
}
