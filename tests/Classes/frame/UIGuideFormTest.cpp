// [frame][UIGuideForm] one gesture at a time, hand tracks at their speeds, touches pass through.
#include "frame/UIGuideForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "frame/UIManager.h"
#include "support/GameResources.h"

namespace {

using engine::Vec2;

class UIGuideFormTest : public testing_support::GameResourcesTest {
protected:
    void SetUp() override {
        GameResourcesTest::SetUp();
        guide = UIGuideForm::createInst();
        // A fatal failure in SetUp skips the test body, so the tests may use the guide and its
        // three parts without checking them for null.
        ASSERT_NE(guide, nullptr);
        scene->addChild(guide, 2);
        ASSERT_NE(guide->getHand(), nullptr);
        ASSERT_NE(guide->getClick(), nullptr);
        ASSERT_NE(guide->getIndicator(), nullptr);
    }
    UIGuideForm* guide = nullptr;
};

TEST_F(UIGuideFormTest, OneGestureAtATime) {
    // Adding the guide to a scene by hand is enough for the registry to know it; no UIManager call
    // creates it here.
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_GUIDE), guide);
    EXPECT_FALSE(guide->getHand()->isVisible());
    guide->showClick({100, 200});
    EXPECT_TRUE(guide->isShowing());
    EXPECT_TRUE(guide->getClick()->isVisible());
    EXPECT_EQ(guide->getClick()->getPosition(), (Vec2{100, 200}));
    // A new gesture first hides the one on show, which is why the click vanishes without an
    // explicit hide.
    guide->showIndicator({300, 300});
    EXPECT_FALSE(guide->getClick()->isVisible());
    EXPECT_TRUE(guide->getIndicator()->isVisible());
    EXPECT_FALSE(guide->isShowing());   // the indicator alone is not a gesture
    guide->showCircle({400, 300}, 50);  // joins what is shown
    EXPECT_TRUE(guide->getIndicator()->isVisible());
    EXPECT_TRUE(guide->getHand()->isVisible());
    // Hides all parts together, the joined indicator included.
    guide->autoHideGuide();
    EXPECT_FALSE(guide->getHand()->isVisible());
    EXPECT_FALSE(guide->getIndicator()->isVisible());
    EXPECT_FALSE(guide->isShowing());
}

TEST_F(UIGuideFormTest, SlideMovesAt400PointsASecondThenWaits) {
    guide->showSlideGuide({100, 100}, {500, 100});  // 400 points: one second
    // Half of the 60 frames the slide takes, so the hand is halfway: 100 + 200 = 300.
    frames(30);
    EXPECT_NEAR(guide->getHand()->getPositionX(), 300, 1);
    // 119 frames in all: the hand arrived at 60 and rests until 120.
    frames(89);  // there, and waiting out the second
    EXPECT_NEAR(guide->getHand()->getPositionX(), 500, 1);
    // Frame 121 is just past the rest, so the hand has jumped back near x 100 and begun the next
    // round.
    frames(2);
    EXPECT_LT(guide->getHand()->getPositionX(), 500);  // back to the start and going again
}

TEST_F(UIGuideFormTest, LineNeedsTwoPoints) {
    // One point gives no track to follow, so nothing is shown and the hand stays hidden.
    guide->showLinePot({{50, 50}});
    EXPECT_FALSE(guide->isShowing());
    EXPECT_FALSE(guide->getHand()->isVisible());
    guide->showLinePot({{50, 50}, {550, 50}});  // 500 points a second
    // Half a second at that speed is 250 points, so the hand is at 50 + 250 = 300.
    frames(30);
    EXPECT_NEAR(guide->getHand()->getPositionX(), 300, 1);
}

TEST_F(UIGuideFormTest, TouchesReachTheScreenBelow) {
    // The click is shown at the very point touched below, so the guide's own picture lies in the
    // way.
    guide->showClick({480, 320});
    int began = 0;
    auto* below = engine::EventListenerTouchOneByOne::create();
    // Counts the touch and returns true, which claims it, so the matching end is delivered here
    // too.
    below->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++began > 0; };
    engine::Node* screen = engine::Node::create();
    // Placed below the guide's z-order of 2, so the guide would get the touch first and could keep
    // it.
    scene->addChild(screen, 1);
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        below, screen);
    engine::Director::instance().getEventDispatcher().dispatchTouchBegan(0, {480, 320});
    engine::Director::instance().getEventDispatcher().dispatchTouchEnded(0, {480, 320});
    EXPECT_EQ(began, 1);
}

// Each show call leaves the gesture it shows on record, and hiding it clears the record.
TEST_F(UIGuideFormTest, TheGestureShownIsOnRecordUntilHidden) {
    using Kind = GuideGesture::Kind;
    const Vec2 a{100, 200}, b{300, 250};
    const struct {
        std::function<void()> show;
        Kind kind;
        std::vector<Vec2> points;
        std::function<void()> hide;
    } cases[] = {
        {[&] { guide->showClick(a); }, Kind::Click, {a}, [&] { guide->hideClick(); }},
        {[&] { guide->showIndicator(a); }, Kind::Indicator, {a}, [&] { guide->hideIndicator(); }},
        {[&] { guide->showSlideGuide(a, b); }, Kind::Track, {a, b}, [&] { guide->hideTrack(); }},
        {[&] { guide->showRoll(a, b); }, Kind::Roll, {a, b}, [&] { guide->hideRoll(); }},
        {[&] {
             guide->showLinePot({a, b});
         },
         Kind::Line,
         {a, b},
         [&] { guide->hideLinePot(); }},
        {[&] { guide->showCircle(b, 100); }, Kind::Circle, {b}, [&] { guide->hideCircle(); }},
        {[&] { guide->showCircle(b, 100); }, Kind::Circle, {b}, [&] { guide->autoHideGuide(); }},
    };
    for (const auto& c : cases) {
        c.show();
        EXPECT_EQ(guide->getGesture().kind, c.kind);
        EXPECT_EQ(guide->getGesture().points, c.points);
        EXPECT_TRUE(guide->isGestureVisible());
        c.hide();
        EXPECT_EQ(guide->getGesture().kind, Kind::None);
        EXPECT_FALSE(guide->isGestureVisible());
    }
    guide->showCircle(b, 100);
    EXPECT_EQ(guide->getGesture().radius, 100);
    guide->hideClick();  // another element: the circle stays on record
    EXPECT_EQ(guide->getGesture().kind, Kind::Circle);
    EXPECT_TRUE(guide->isGestureVisible());
    // On record but not on view: a player sees nothing to follow while the hand is hidden.
    guide->getHand()->setVisible(false);
    EXPECT_EQ(guide->getGesture().kind, Kind::Circle);
    EXPECT_FALSE(guide->isGestureVisible());
}

}  // namespace
