// [render][TransitionFade] the fade between two scenes: who is entered and exited when, what is
// drawn in each half, and a fade cut short by a reset.
#include "engine/render/TransitionFade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "support/RunningScene.h"

namespace {

// A scene that writes down what it was told.
class RecordingScene : public engine::Scene {
public:
    // The scene is autoreleased, so the returned pointer stays good only while something retains
    // it, such as the director or a RefPtr. The log is borrowed: it has to outlive the scene,
    // because onExit still writes to it.
    static RecordingScene* make(std::string name, std::vector<std::string>* log) {
        auto* scene = new RecordingScene();
        scene->init();
        scene->name_ = std::move(name);
        scene->log_ = log;
        scene->autorelease();
        return scene;
    }
    void onEnter() override {
        Scene::onEnter();
        log_->push_back(name_ + " enter");
    }
    // The line is written before the base class exits, the mirror of onEnter, which lets the base
    // class go first.
    void onExit() override {
        log_->push_back(name_ + " exit");
        Scene::onExit();
    }

private:
    std::string name_;
    std::vector<std::string>* log_ = nullptr;
};

class TransitionFadeTest : public testing_support::RunningSceneTest {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        outgoing = RecordingScene::make("out", &log);
        engine::Director::instance().replaceScene(outgoing);
        // A frame of zero length lets the director carry out the switch without any time passing.
        // The log is cleared after it, so the "out enter" line never shows up in what the tests
        // compare.
        frame(0);
        log.clear();
    }
    // Returns with the fade running and still at time zero, so a test can count its frames from
    // the very start of the fade.
    engine::TransitionFade* fadeTo(engine::Scene* next, float seconds) {
        auto* fade = engine::TransitionFade::create(seconds, next);
        engine::Director::instance().replaceScene(fade);
        frame(0);
        return fade;
    }
    static engine::Scene* running() { return engine::Director::instance().getRunningScene(); }
    std::vector<std::string> log;
    RecordingScene* outgoing = nullptr;
};

TEST_F(TransitionFadeTest, NeedsAScene) {
    EXPECT_EQ(engine::TransitionFade::create(1.0f, nullptr), nullptr);
}

TEST_F(TransitionFadeTest, EntersTheIncomingAtOnceAndExitsTheOutgoingHalfway) {
    RecordingScene* incoming = RecordingScene::make("in", &log);
    engine::TransitionFade* fade = fadeTo(incoming, 1.0f);
    EXPECT_EQ(running(), fade);
    EXPECT_EQ(fade->transitionInScene(), incoming);
    EXPECT_EQ(fade->transitionOutScene(), outgoing);
    EXPECT_EQ(log, (std::vector<std::string>{"in enter"}));
    EXPECT_FALSE(fade->isShowingIncoming());
    // With a step of 1/60 s, 20 frames are 0.33 s of a one-second fade, short of the middle. The
    // 12 more below make 32 frames, or 0.53 s, just past it.
    frames(20);
    EXPECT_FALSE(fade->isShowingIncoming());
    frames(12);
    EXPECT_TRUE(fade->isShowingIncoming());
    EXPECT_EQ(log, (std::vector<std::string>{"in enter", "out exit"}));
}

TEST_F(TransitionFadeTest, HandsOverToTheIncomingSceneWithoutASecondEnter) {
    RecordingScene* incoming = RecordingScene::make("in", &log);
    fadeTo(incoming, 1.0f);
    // Two frames more than the 60 that one second takes at 1/60 s a step, so rounding can't leave
    // the fade unfinished.
    frames(62);
    EXPECT_EQ(running(), incoming);
    EXPECT_TRUE(incoming->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"in enter", "out exit"}));
}

TEST_F(TransitionFadeTest, TheShadeDarkensThenClears) {
    engine::TransitionFade* fade = fadeTo(RecordingScene::make("in", &log), 1.0f);
    // Reads the shade as the fade's first child, so the test depends on that child order.
    auto shadeOpacity = [fade] { return fade->getChildren().front()->getOpacity(); };
    EXPECT_EQ(shadeOpacity(), 0);
    // A quarter of the fade is half of the darkening, so the opacity should be near 127 of 255. At
    // 30 frames it is close to full, and at 50 about a third is left, near 85. The bounds are
    // loose enough to allow for a frame either way.
    frames(15);
    EXPECT_GT(shadeOpacity(), 100);
    EXPECT_LT(shadeOpacity(), 160);
    frames(15);
    EXPECT_GT(shadeOpacity(), 240);
    frames(20);
    EXPECT_LT(shadeOpacity(), 100);
}

TEST_F(TransitionFadeTest, AResetDuringTheFadeLeavesNothingEntered) {
    RecordingScene* incoming = RecordingScene::make("in", &log);
    // The two references keep the scenes alive through the reset, so that isRunning() can still be
    // asked of them afterwards.
    engine::RefPtr<engine::Scene> keepIn(incoming);
    engine::RefPtr<engine::Scene> keepOut(outgoing);
    fadeTo(incoming, 1.0f);
    // Five frames are well before the middle, so both scenes are entered at this point and the
    // reset has to exit both of them.
    frames(5);
    engine::Director::instance().reset();
    EXPECT_FALSE(incoming->isRunning());
    EXPECT_FALSE(outgoing->isRunning());
}

}  // namespace
