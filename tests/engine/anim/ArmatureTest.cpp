// Armatures from a skeleton file registered by path: name and atlas from the file name,
// content box on the setup pose, movements by name and index with the data's loop flag,
// movement and frame events, stop, speed, and a callback that removes the armature.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SkeletonFixture.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "support/LogCapture.h"
#include "support/RunningScene.h"
#include "support/TempDir.h"

using namespace engine;
using ::testing::ElementsAre;
using testing_support::animFixture;
using testing_support::readFile;

namespace {

// Gives the first word of each recorded movement call, so that a failed match prints readable
// text. A value outside the three cases falls through to "?".
const char* typeName(MovementEventType type) {
    switch (type) {
        case MovementEventType::START:
            return "start";
        case MovementEventType::COMPLETE:
            return "complete";
        case MovementEventType::LOOP_COMPLETE:
            return "loop";
    }
    return "?";
}

// Registers the hero files as HeroAni, puts one armature into the running scene and records what
// its animation reports. Movement and frame events go into the same list, so a test also checks
// their order against each other.
class ArmatureTest : public testing_support::RunningSceneTest {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        // The fixture files are copied under a new base name because the armature is registered by
        // its file name. The atlas needs the same base name in the same folder, as that is where
        // its path is derived from.
        dir.write("Minigames/Hero/HeroAni.json", readFile(animFixture("hero.json")));
        dir.write("Minigames/Hero/HeroAni.atlas", readFile(animFixture("hero.atlas")));
        testing_support::LogCapture quiet;  // no renderer for the page image
        ASSERT_TRUE(ArmatureDataManager::instance().addArmatureFileInfo(
            dir.file("Minigames/Hero/HeroAni.json")));
        armature = Armature::create("HeroAni");
        ASSERT_TRUE(armature);
        scene->addChild(armature);
        armature->getAnimation()->setMovementEventCallFunc(
            [this](Armature* who, MovementEventType type, const std::string& id) {
                // The member is read when the event arrives, so it has to point at the armature
                // that is playing.
                EXPECT_EQ(who, armature);
                calls.push_back(std::string(typeName(type)) + " " + id);
            });
        armature->getAnimation()->setFrameEventCallFunc([this](SkeletonBone* bone,
                                                               const std::string& name, int origin,
                                                               int) {
            // Gives for example "frame step root 15": the event's name, its bone and the origin
            // frame. The last argument is left out.
            calls.push_back("frame " + name + " " + bone->getName() + " " + std::to_string(origin));
        });
    }
    // The scene is taken down before removeAll drops the skeleton data, and the pool is drained
    // last to release what is still waiting in it.
    void TearDown() override {
        armature = nullptr;
        RunningSceneTest::TearDown();
        ArmatureDataManager::instance().removeAll();
        AutoreleasePool::instance().drain();
    }
    // Hands over the calls recorded so far and leaves the list empty, so the next check sees only
    // what came after.
    std::vector<std::string> take() { return std::exchange(calls, {}); }

    testing_support::TempDir dir;
    Armature* armature = nullptr;
    std::vector<std::string> calls;
};

}  // namespace

TEST(ArmatureFiles, NameAndAtlasComeFromTheFileName) {
    EXPECT_EQ(ArmatureDataManager::armatureNameOf("Minigames/HitMouse/HitMouseAni.json"),
              "HitMouseAni");
    EXPECT_EQ(ArmatureDataManager::atlasPathOf("Minigames/HitMouse/HitMouseAni.json"),
              "Minigames/HitMouse/HitMouseAni.atlas");
}

// The box starts 10 to the left of the origin and is 70 wide, so the anchor is 10/70. At x = 200
// the left edge is then 200 - 10 = 190.
TEST_F(ArmatureTest, ContentBoxIsTheSetupPoseWithTheAnchorOnTheOrigin) {
    EXPECT_EQ(armature->getContentSize(), Size(70, 50));
    EXPECT_FLOAT_EQ(armature->getAnchorPoint().x, 10.0f / 70);
    EXPECT_FLOAT_EQ(armature->getAnchorPoint().y, 0);
    armature->setPosition(200, 100);
    EXPECT_EQ(armature->getBoundingBox(), Rect(190, 100, 70, 50));
}

TEST_F(ArmatureTest, MovementOnceByDataCompletes) {
    ASSERT_TRUE(armature->getAnimation()->play("jump"));  // "loop": false in the data
    frames(4, 0.25f);
    EXPECT_THAT(take(), ElementsAre("start jump", "complete jump"));
    EXPECT_TRUE(armature->getAnimation()->isComplete());
    EXPECT_FALSE(armature->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, LoopingMovementTellsEveryLoop) {
    armature->getAnimation()->play("idle");  // loops by default
    // One step of a whole second spans two loops. Each loop must still report its frame event and
    // its end, in that order, with none skipped by the long step.
    frame(1.0f);
    EXPECT_THAT(take(), ElementsAre("start idle", "frame step root 15", "loop idle",
                                    "frame step root 15", "loop idle"));
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, PlayWithIndexAndFrameEventsOnTheirBone) {
    ASSERT_TRUE(armature->getAnimation()->playWithIndex(0, 0));  // swing, once
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "swing");
    // A single long step again: the events of both bones come out merged in playing order, with
    // the completion last.
    frame(2.5f);
    EXPECT_THAT(take(), ElementsAre("start swing", "frame step root 30", "frame hit hand 60",
                                    "frame step root 60", "frame hit hand 120", "complete swing"));
}

TEST_F(ArmatureTest, StopHoldsThePoseAndSilencesTheMovement) {
    armature->getAnimation()->play("swing", -1, 0);
    frame(0.5f);
    armature->getAnimation()->stop();
    // Drops what was recorded up to the stop, so the next take shows only what follows it.
    take();
    frame(2.0f);
    EXPECT_TRUE(take().empty());
    // The arm stays where half a second of swing had brought it, although two more seconds have
    // passed.
    EXPECT_FLOAT_EQ(armature->getBone("arm")->rotation, 45);
    EXPECT_TRUE(armature->getAnimation()->isComplete());
}

TEST_F(ArmatureTest, SpeedScale) {
    // Half speed for 1 s plays 0.5 s of the swing, which gives the same 45 degrees as in the stop
    // test. The scale is set before play and must survive it.
    armature->getAnimation()->setSpeedScale(0.5f);
    armature->getAnimation()->play("swing");
    frame(1.0f);
    EXPECT_FLOAT_EQ(armature->getBone("arm")->rotation, 45);
}

TEST_F(ArmatureTest, ACompleteCallbackMayRemoveTheArmature) {
    armature->getAnimation()->setMovementEventCallFunc(
        [](Armature* who, MovementEventType type, const std::string&) {
            // The armature leaves its parent from inside its own update, so the update must get
            // through the rest of the step after the callback returns.
            if (type == MovementEventType::COMPLETE) who->removeFromParent();
        });
    armature->getAnimation()->play("jump", 0);
    frame(1.5f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    armature = nullptr;
}

TEST_F(ArmatureTest, UnknownNamesAreLoggedAndRefused) {
    testing_support::LogCapture log;
    EXPECT_EQ(Armature::create("CatAni"), nullptr);
    EXPECT_TRUE(log.has({"no armature named 'CatAni'"}));
    EXPECT_FALSE(armature->getAnimation()->play("fly"));
    EXPECT_FALSE(armature->getAnimation()->playWithIndex(3));
    // Three movements have the indices 0 to 2, so 3 is the first one out of range.
    EXPECT_TRUE(log.has({"HeroAni", "no movement with index 3 (it has 3)"}));
    EXPECT_FALSE(ArmatureDataManager::instance().addArmatureFileInfo(dir.file("none.json")));
    EXPECT_TRUE(log.has({"none.json: the file is missing"}));
}
