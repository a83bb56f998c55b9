// [core][Director] the scene stack and the show-all mapping of frame pixels to design points.
#include "engine/core/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace {

using engine::Director;

// A scene that writes down each lifecycle call, so a test can compare the whole order at once. The
// journal pointer is shared by all these scenes and must be set before one of them enters, as the
// hooks use it without a check.
struct JournalScene : engine::Scene {
    static inline std::vector<std::string>* journal = nullptr;
    static JournalScene* create(const std::string& name) {
        auto* s = engine::createAutoreleased<JournalScene>();
        s->setName(name);
        return s;
    }
    // The base class goes first on entering and last on exit and cleanup, so the line for leaving
    // is written before the base class does its part.
    void onEnter() override {
        Scene::onEnter();
        journal->push_back("enter " + getName());
    }
    void onExit() override {
        journal->push_back("exit " + getName());
        Scene::onExit();
    }
    void cleanup() override {
        journal->push_back("cleanup " + getName());
        Scene::cleanup();
    }
};

class DirectorScenes : public ::testing::Test {
protected:
    // The Director is shared by the whole process, so each test starts from a reset one.
    void SetUp() override {
        Director::instance().reset();
        JournalScene::journal = &journal;
    }
    // Runs while the fixture's journal still exists, so a scene that leaves during the reset has
    // somewhere to write.
    void TearDown() override { Director::instance().reset(); }
    static void frame() { Director::instance().mainLoop(1.0f / 60); }
    std::vector<std::string> journal;
};

// Scene changes are requested first and carried out by the next mainLoop, which is why no scene
// runs right after runWithScene. Replacing cleans up the old scene, while pushing just makes it
// exit: "b" has no cleanup line and can enter again after the pop.
TEST_F(DirectorScenes, ReplacePushAndPopTakeEffectNextFrame) {
    Director& d = Director::instance();
    d.runWithScene(JournalScene::create("a"));
    EXPECT_EQ(d.getRunningScene(), nullptr);
    frame();
    d.replaceScene(JournalScene::create("b"));
    frame();
    d.pushScene(JournalScene::create("c"));
    frame();
    d.popScene();
    frame();
    EXPECT_EQ(d.getRunningScene()->getName(), "b");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"enter a", "exit a", "cleanup a", "enter b", "exit b",
                                        "enter c", "exit c", "cleanup c", "enter b"}));
    // Popping the last scene marks the Director as ending at once, with no frame in between.
    d.popScene();
    EXPECT_TRUE(d.isEnding());
}

// Frame pixels count y down from the top, design points count it up from the bottom.
struct ViewCase {
    engine::Size frame, design;
    engine::Vec2 framePixel, designPoint;
};

class DirectorView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(DirectorView, FramePixelsMapToDesignPoints) {
    const ViewCase& c = GetParam();
    Director& d = Director::instance();
    // Each case sets both sizes, so none depends on what an earlier one left behind.
    d.setFrameSize(c.frame);
    d.setDesignResolutionSize(c.design.width, c.design.height, engine::ResolutionPolicy::SHOW_ALL);
    const engine::Vec2 p = d.convertFrameToDesign(c.framePixel);
    EXPECT_NEAR(p.x, c.designPoint.x, 1e-3);
    EXPECT_NEAR(p.y, c.designPoint.y, 1e-3);
    // Mapping back must give the pixel again, which checks both directions with one set of
    // numbers.
    const engine::Vec2 back = d.convertDesignToFrame(p);
    EXPECT_NEAR(back.x, c.framePixel.x, 1e-3);
    EXPECT_NEAR(back.y, c.framePixel.y, 1e-3);
}

// Show-all takes the smaller of the two scales and centres the result. For 1280x640 over 960x640
// that is min(1.33, 1) = 1, leaving bars of (1280 - 960) / 2 = 160, so pixel x 160 is design x 0.
// In the 960x960 case the bars are 160 high, and pixel y 160 is the design's top, 640.
INSTANTIATE_TEST_SUITE_P(Core, DirectorView,
                         ::testing::Values(
                             // Same aspect: top-left pixel is the design area's top-left corner.
                             ViewCase{{1920, 1080}, {1137.78f, 640}, {0, 0}, {0, 640}},
                             ViewCase{{1920, 1080}, {1137.78f, 640}, {1920, 1080}, {1137.78f, 0}},
                             // Wider frame than design: bars left and right.
                             ViewCase{{1280, 640}, {960, 640}, {160, 640}, {0, 0}},
                             // Taller frame: bars top and bottom.
                             ViewCase{{960, 960}, {960, 640}, {480, 160}, {480, 640}}));

}  // namespace
