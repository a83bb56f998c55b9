// The touch layer by touches: clicks and double clicks by their timing, long presses, strokes
// drawn by a finger (lines, circles both ways, a swipe there and back, a scribble), the sparkle
// under the finger, and the demo that shows what it heard.
#include "gesture/CTouchManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gesture/GestureDemo.h"
#include "support/GameFrame.h"

using namespace FingerRecognizer;

namespace {

struct Heard {
    E_INPUT_KIND kind;
    bool click;
    Point2D at;
};

// A target node with the two member callbacks, as a screen would have them.
class Target : public engine::Node {
public:
    void onClick(E_INPUT_KIND kind, Point2D at) { heard.push_back({kind, true, at}); }
    void onGesture(E_INPUT_KIND kind) { heard.push_back({kind, false, {}}); }
    std::vector<Heard> heard;
};

class CTouchManagerTest : public testing_support::GameFrameTest {
protected:
    void SetUp() override {
        GameFrameTest::SetUp();
        engine::Clock::instance().setVirtual(1'700'000'000);
        target = new Target();
        target->autorelease();
        target->setContentSize({300, 200});
        target->setPosition({100, 100});  // covers (100..400, 100..300)
        scene->addChild(target);
        layer = CTouchManager::create(target, &Target::onClick, &Target::onGesture);
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        layer->addTouchCallback();
    }
    void TearDown() override {
        engine::Clock::instance().setReal();
        GameFrameTest::TearDown();
    }
    // Frames of 1/60 s with the game's clock moving along, as the headless game runs.
    static void wait(float seconds) {
        const int n = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < n; ++i) {
            engine::Clock::instance().advance(1.0 / 60);
            frame();
        }
    }
    static engine::EventDispatcher& events() {
        return engine::Director::instance().getEventDispatcher();
    }
    static void tapAt(engine::Vec2 at) {
        events().dispatchTouchBegan(0, at);
        wait(1.0f / 60);
        events().dispatchTouchEnded(0, at);
        wait(1.0f / 60);
    }
    // A finger along the points (design coordinates, y up), one move every three frames.
    static void draw(const std::vector<engine::Vec2>& points) {
        events().dispatchTouchBegan(0, points.front());
        for (size_t i = 1; i < points.size(); ++i) {
            wait(3.0f / 60);
            events().dispatchTouchMoved(0, points[i]);
        }
        wait(1.0f / 60);
        events().dispatchTouchEnded(0, points.back());
        wait(1.0f / 60);
    }
    static std::vector<engine::Vec2> circle(engine::Vec2 c, float r, bool leftFirst) {
        std::vector<engine::Vec2> points;
        for (int i = 0; i <= 40; ++i) {
            const double t =
                std::numbers::pi / 2 + (leftFirst ? 1 : -1) * 2 * std::numbers::pi * i / 40;
            // design y is up, so "left first from the top" mirrors the view's y
            points.push_back({c.x + r * static_cast<float>(std::cos(t)),
                              c.y + r * static_cast<float>(std::sin(t))});
        }
        return points;
    }
    static std::vector<engine::Vec2> line(engine::Vec2 from, engine::Vec2 to, int n) {
        std::vector<engine::Vec2> points;
        for (int i = 0; i <= n; ++i) points.push_back(from + (to - from) * (float(i) / n));
        return points;
    }

    Target* target = nullptr;
    CTouchManager* layer = nullptr;
};

}  // namespace

TEST_F(CTouchManagerTest, OneShortTapIsAClickAFifthOfASecondAfterRelease) {
    tapAt({200, 150});
    EXPECT_TRUE(target->heard.empty());
    EXPECT_TRUE(layer->isClickPending());
    wait(0.15f);
    EXPECT_TRUE(target->heard.empty());
    wait(0.1f);
    ASSERT_EQ(target->heard.size(), 1u);
    EXPECT_TRUE(target->heard[0].click);
    EXPECT_EQ(target->heard[0].kind, E_INPUT_CLICK);
    // in view coordinates: y grows downwards from the top of the 640 high frame
    EXPECT_NEAR(target->heard[0].at.x, 200, 0.5);
    EXPECT_NEAR(target->heard[0].at.y, 640 - 150, 0.5);
}

TEST_F(CTouchManagerTest, TwoShortTapsWithinAFifthOfASecondAreOneDoubleClick) {
    tapAt({200, 150});
    wait(0.05f);
    tapAt({205, 155});
    wait(0.5f);
    ASSERT_EQ(target->heard.size(), 1u);
    EXPECT_EQ(target->heard[0].kind, E_INPUT_DOUBLE_CLICK);
    EXPECT_TRUE(target->heard[0].click);
    EXPECT_FALSE(layer->isClickPending());
}

TEST_F(CTouchManagerTest, TapsFarApartAreTwoClicksAndALongPressIsAClickAtOnce) {
    tapAt({200, 150});
    wait(0.3f);
    tapAt({200, 150});
    wait(0.3f);
    ASSERT_EQ(target->heard.size(), 2u);
    EXPECT_EQ(target->heard[1].kind, E_INPUT_CLICK);
    // held for half a second without moving: the stroke is empty, a click right away
    events().dispatchTouchBegan(0, {250, 250});
    wait(0.5f);
    events().dispatchTouchEnded(0, {250, 250});
    ASSERT_EQ(target->heard.size(), 3u);
    EXPECT_EQ(target->heard[2].kind, E_INPUT_CLICK);
    EXPECT_TRUE(target->heard[2].click);
}

TEST_F(CTouchManagerTest, StrokesDrawnByAFingerAreTheirGestures) {
    const struct {
        const char* what;
        std::vector<engine::Vec2> points;
        E_INPUT_KIND kind;
    } cases[] = {
        {"line down", line({480, 560}, {484, 100}, 20), E_INPUT_LINE_DOWN},
        {"line up", line({300, 80}, {296, 500}, 20), E_INPUT_LINE_UP},
        {"circle left first", circle({480, 320}, 150, true), E_INPUT_CIRCLE},
        {"circle right first", circle({480, 320}, 100, false), E_INPUT_CIRCLE_BACK},
    };
    for (const auto& c : cases) {
        target->heard.clear();
        draw(c.points);
        ASSERT_EQ(target->heard.size(), 1u) << c.what;
        EXPECT_FALSE(target->heard[0].click) << c.what;
        EXPECT_EQ(target->heard[0].kind, c.kind) << c.what;
        EXPECT_TRUE(layer->stroke().empty());
    }
    target->heard.clear();
    std::vector<engine::Vec2> swipe = line({100, 300}, {800, 300}, 18);
    // each axis is scaled on its own, so the way back keeps to the line of the way out
    const std::vector<engine::Vec2> back = line({800, 300}, {100, 300}, 18);
    swipe.insert(swipe.end(), back.begin() + 1, back.end());
    draw(swipe);
    ASSERT_EQ(target->heard.size(), 1u);
    EXPECT_EQ(target->heard[0].kind, E_INPUT_SWIPE_BACK_AND_FORTH);
}

TEST_F(CTouchManagerTest, AScribbleIsUnrecognisedAndACancelForgetsTheStroke) {
    draw({{100, 100},
          {300, 280},
          {120, 260},
          {290, 110},
          {200, 300},
          {160, 130},
          {310, 220},
          {100, 190}});
    ASSERT_EQ(target->heard.size(), 1u);
    EXPECT_EQ(target->heard[0].kind, E_INPUT_UNKNOWN);
    EXPECT_FALSE(target->heard[0].click);

    events().dispatchTouchBegan(0, {200, 150});
    wait(0.1f);
    events().dispatchTouchMoved(0, {220, 170});
    EXPECT_EQ(layer->stroke().size(), 1u);
    EXPECT_TRUE(layer->effectHolder()->isVisible());
    events().dispatchTouchCancelled(0, {220, 170});
    EXPECT_TRUE(layer->stroke().empty());
    EXPECT_FALSE(layer->effectHolder()->isVisible());
    EXPECT_TRUE(layer->effectHolder()->getChildren().empty());
    wait(0.5f);
    EXPECT_EQ(target->heard.size(), 1u);
}

TEST_F(CTouchManagerTest, TheDemoShowsWhatItHeard) {
    layer->removeTouchCallback();
    engine::Node* root = engine::LayoutReader::createNode("ui/UI_GestureDemo.csb");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    ASSERT_NE(snack::attachGestureDemo(root), nullptr);
    draw(circle({480, 320}, 150, true));
    auto* status =
        dynamic_cast<engine::ui::Text*>(engine::ui::Widget::seekWidgetByName(root, "Txt_Status"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->getString(), "gesture 14 circle");
    EXPECT_TRUE(target->heard.empty());
    shot("gesture_demo");
}
