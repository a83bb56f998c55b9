// [platform][HeadlessPlatform] the loop without a window: fixed steps, the end of a run, and a
// scripted tap reaching a real touch listener through the event dispatcher.
#include "engine/platform/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include "HeadlessHarness.h"
#include "engine/core/Clock.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Node.h"
#include "engine/platform/GLContextAttrs.h"

namespace {

using platform_tests::runHeadless;
using platform_tests::SceneApplication;

// Two seconds at 60 steps make 120 frames, of which the scheduled callback sees 119. The clock
// starts at 500 and stands at 500 + 1/60 when the callback first runs, and at 500 + 119/60 at the
// last.
TEST(HeadlessPlatform, RunsTheAskedSecondsInSixtiethSteps) {
    unsigned frames = 0;
    double firstClock = 0, lastClock = 0;
    engine::PlatformOptions options;
    options.seconds = 2;
    options.clockEpoch = 500;
    engine::HeadlessPlatform platform(options);
    SceneApplication app([&](engine::Scene* scene) {
        scene->schedule(
            [&](float dt) {
                EXPECT_FLOAT_EQ(dt, 1.0f / 60);
                // frames++ yields the count before this call, so the first time is stored only
                // once, while lastClock is overwritten on each call.
                if (frames++ == 0) firstClock = engine::Clock::instance().now();
                lastClock = engine::Clock::instance().now();
            },
            "count");
    });
    EXPECT_EQ(platform.run(app), 0);
    // The first frame applies the scene; its schedule runs from the second frame on.
    EXPECT_EQ(frames, 119u);
    EXPECT_NEAR(firstClock, 500 + 1.0 / 60, 1e-6);
    EXPECT_NEAR(lastClock, 500 + 119.0 / 60, 1e-6);
    // The run replaces the shared clock with a virtual one and has to put the real one back, or
    // later tests in the same process would see it.
    EXPECT_FALSE(engine::Clock::instance().isVirtual());
}

TEST(HeadlessPlatform, EndsWhenTheGameEnds) {
    engine::PlatformOptions options;
    // Only an upper limit, which would allow 6000 frames. The test expects end() to stop the run
    // long before.
    options.seconds = 100;
    engine::HeadlessPlatform platform(options);
    unsigned frames = 0;
    SceneApplication app([&](engine::Scene* scene) {
        scene->schedule(
            [&](float) {
                // The count staying at 10 shows that no further frame runs the schedule after
                // end().
                if (++frames == 10) engine::Director::instance().end();
            },
            "quit");
    });
    EXPECT_EQ(platform.run(app), 0);
    EXPECT_EQ(frames, 10u);
}

// An application that returns false from its launch gives exit code 1, where a run that ends
// normally gives 0.
TEST(HeadlessPlatform, ApplicationThatDoesNotStartEndsTheRun) {
    struct Refusing : engine::Application {
        bool applicationDidFinishLaunching() override { return false; }
    } app;
    engine::PlatformOptions options;
    options.seconds = 1;
    EXPECT_EQ(engine::HeadlessPlatform(options).run(app), 1);
}

// The application names the GL surface it wants before the frame is made, so that the surface
// is asked for with those bits; the launch comes after.
TEST(HeadlessPlatform, AsksTheApplicationForItsSurfaceBeforeTheFrameIsMade) {
    struct Asking : engine::Application {
        void initGLContextAttrs() override {
            calls.push_back("attrs");
            engine::setGLContextAttrs({5, 6, 5, 0, 16, 0, 0});
        }
        bool applicationDidFinishLaunching() override {
            calls.push_back("launch");
            return false;
        }
        std::vector<std::string> calls;
    } app;
    const engine::GLContextAttrs before = engine::getGLContextAttrs();
    engine::PlatformOptions options;
    options.seconds = 1;
    (void)engine::HeadlessPlatform(options).run(app);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"attrs", "launch"}));
    const engine::GLContextAttrs asked = engine::getGLContextAttrs();
    EXPECT_EQ(std::vector<int>({asked.red, asked.green, asked.blue, asked.alpha, asked.depth}),
              std::vector<int>({5, 6, 5, 0, 16}));
    engine::setGLContextAttrs(before);
}

TEST(HeadlessPlatform, ScriptedTapReachesATouchListenerAtTheDesignPoint) {
    // Declared outside the builder because the listeners keep a reference to it and are called
    // later, during the run.
    std::vector<std::string> heard;
    engine::PlatformOptions options;
    // SHOW_ALL takes the smaller of 1400 / 960 = 1.46 and 800 / 640 = 1.25. The design is then
    // 1200 px wide, which leaves 200 px for the two bars.
    options.frameSize = {1400, 800};  // design 960 x 640 at 1.25, 100 px bars left and right
    const auto build = [&](engine::Scene* scene) {
        engine::Node* button = engine::Node::create();
        button->setName("Start");
        button->setContentSize({100, 50});
        // The position is the lower left corner here, so the centre lies half the size further on:
        // 400 + 50 and 300 + 25.
        button->setPosition(400, 300);
        scene->addChild(button);
        auto* touch = engine::EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [&heard](engine::Touch* t, engine::Event*) {
            heard.push_back("began " + engine::formatNumber(t->getLocation().x) + "," +
                            engine::formatNumber(t->getLocation().y));
            return true;
        };
        touch->onTouchEnded = [&heard](engine::Touch* t, engine::Event*) {
            heard.push_back("ended " + engine::formatNumber(t->getLocation().x) + "," +
                            engine::formatNumber(t->getLocation().y));
        };
        // The listener is tied to the button but does no hit test of its own. That is why the
        // second tap, far outside the button, is heard as well.
        engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
            touch, button);
    };
    // A tap by name goes to the centre of the node, while one by numbers is in frame pixels with y
    // downwards. Frame (100, 0) is thus the top of the design, where y is 640.
    const auto run = runHeadless("tap Start\ntap 100,0", options, nullptr, build);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Start's centre is (450, 325) in design points; frame (100, 0) is the design's top-left.
    EXPECT_EQ(heard, (std::vector<std::string>{"began 450,325", "ended 450,325", "began 0,640",
                                               "ended 0,640"}));
}

// One "key back" line stands for a press and a release, in this order. The vector holds true for
// the press and false for the release.
TEST(HeadlessPlatform, BackKeyReachesAKeyboardListener) {
    std::vector<bool> heard;
    const auto build = [&](engine::Scene* scene) {
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [&heard](engine::KeyCode key, engine::Event*) {
            // Other keys are ignored, so the expected list holds for the back key alone.
            if (key == engine::KeyCode::BACK) heard.push_back(true);
        };
        keys->onKeyReleased = [&heard](engine::KeyCode key, engine::Event*) {
            if (key == engine::KeyCode::BACK) heard.push_back(false);
        };
        engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
            keys, scene);
    };
    EXPECT_EQ(runHeadless("key back", {}, nullptr, build).exitCode, 0);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
