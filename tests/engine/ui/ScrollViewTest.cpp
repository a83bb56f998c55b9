// Scroll views: taps through to children, drags that take over (the child gets CANCELED),
// clipping of hits, jumps and percents, gliding, and the order of scroll events.
#include <gtest/gtest.h>

#include "TouchRecorder.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "support/RunningScene.h"

namespace {

using engine::Vec2;
using engine::ui::Button;
using engine::ui::ScrollView;
using testing_support::Finger;
using Strings = std::vector<std::string>;
using Event = ScrollView::EventType;

const char* eventName(Event e) {
    static const char* names[] = {"TO_TOP",        "TO_BOTTOM",   "TO_LEFT",
                                  "TO_RIGHT",      "SCROLLING",   "BOUNCE_TOP",
                                  "BOUNCE_BOTTOM", "BOUNCE_LEFT", "BOUNCE_RIGHT"};
    return names[static_cast<int>(e)];
}

// A 200 x 200 view at (100, 100) over 200 x 600 of content, showing its top; a button near the
// top of the content sits at (150..250, 200..250) on the screen.
class ScrollViewTest : public testing_support::RunningSceneTest {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        view = ScrollView::create();
        view->setName("list");
        view->setPosition(100, 100);
        view->setContentSize({200, 200});
        view->setInnerContainerSize({200, 600});
        button = Button::create();
        button->setName("item");
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize({100, 50});
        button->setAnchorPoint({0, 0});
        button->setPosition(50, 500);
        view->addChild(button);
        scene->addChild(view);
        frame();
        recorder.listen(button);
        view->addEventListener([this](engine::Ref*, Event e) { push(eventName(e)); });
    }
    void TearDown() override {
        RunningSceneTest::TearDown();
        engine::AutoreleasePool::instance().drain();
    }
    // Consecutive SCROLLING events are written once, so the order of kinds shows.
    void push(const std::string& name) {
        if (name == "SCROLLING" && !events.empty() && events.back() == name) return;
        events.push_back(name);
    }
    // The finger goes from `a` to `b` in `steps` moves, one per frame.
    static void glide(Vec2 a, Vec2 b, int steps) {
        for (int i = 1; i <= steps; ++i) {
            Finger::move(a + (b - a) * (static_cast<float>(i) / steps));
            frame();
        }
    }
    [[nodiscard]] float innerY() const { return view->getInnerContainerPosition().y; }

    ScrollView* view = nullptr;
    Button* button = nullptr;
    testing_support::TouchRecorder recorder;
    Strings events;
};

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerContainerWhichStartsAtTheTop) {
    EXPECT_EQ(view->getChildrenCount(), 1u);
    EXPECT_EQ(button->getParent(), view->getInnerContainer());
    EXPECT_EQ(view->getChildByName("item"), button);
    EXPECT_EQ(innerY(), -400);
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 0);
}

TEST_F(ScrollViewTest, ATapReachesTheChild) {
    Finger::down({200, 220});
    frame();
    Finger::move({203, 224});  // under the drag threshold
    Finger::up({203, 224});
    EXPECT_EQ(recorder.events, (Strings{"item:BEGAN", "item:MOVED", "item:ENDED", "item:click"}));
    EXPECT_EQ(innerY(), -400);
}

TEST_F(ScrollViewTest, ADragFromAChildScrollsAndCancelsTheChild) {
    Finger::down({200, 220});
    frame();
    glide({200, 220}, {200, 320}, 10);
    EXPECT_EQ(recorder.events, (Strings{"item:BEGAN", "item:CANCELED"}));
    EXPECT_FLOAT_EQ(innerY(), -300);  // the content followed the finger all the way
    Finger::move({200, 200});
    Finger::up({200, 200});
    EXPECT_EQ(recorder.events.size(), 2u);  // nothing more for the child
    EXPECT_FLOAT_EQ(innerY(), -400);        // kept at the top: no bounce
}

TEST_F(ScrollViewTest, WhatTheViewCutsOffCannotBeTapped) {
    view->jumpToPercentVertical(100);  // the button's row is far above the view now
    EXPECT_EQ(innerY(), 0);
    Finger::tap({200, 620});  // where the button is, outside the view
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(ScrollViewTest, JumpsGoToPercentsAtOnceWithoutEvents) {
    view->jumpToPercentVertical(50);
    EXPECT_FLOAT_EQ(innerY(), -200);
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 50);
    view->jumpToBottom();
    EXPECT_FLOAT_EQ(innerY(), 0);
    view->jumpToTop();
    EXPECT_FLOAT_EQ(innerY(), -400);
    EXPECT_TRUE(events.empty());
}

TEST_F(ScrollViewTest, AnAnimatedScrollArrivesInItsTimeAndReportsTheEnd) {
    view->scrollToPercentVertical(100, 0.5f, true);
    frames(15);
    EXPECT_GT(innerY(), -400);
    EXPECT_LT(innerY(), 0);
    frames(15);
    EXPECT_FLOAT_EQ(innerY(), 0);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_EQ(events, (Strings{"SCROLLING", "TO_BOTTOM"}));
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndStopsAtTheEndWithoutBounce) {
    Finger::down({200, 150});
    frame();
    glide({200, 150}, {200, 250}, 5);  // 20 points a frame
    Finger::up({200, 250});
    const float released = innerY();
    frame();
    EXPECT_GT(innerY(), released);
    frames(120);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_LE(innerY(), 0);
}

TEST_F(ScrollViewTest, PullingPastTheTopSpringsBackAndBouncesLast) {
    view->setBounceEnabled(true);
    view->setInertiaScrollEnabled(false);
    Finger::down({200, 280});
    frame();
    glide({200, 280}, {200, 180}, 10);
    EXPECT_LT(innerY(), -400);
    EXPECT_GT(innerY(), -500);  // resistance: less than the finger went
    Finger::up({200, 180});
    frames(30);
    EXPECT_FLOAT_EQ(innerY(), -400);
    EXPECT_EQ(events, (Strings{"SCROLLING", "BOUNCE_TOP"}));
}

TEST_F(ScrollViewTest, ReachingTheEndByFingerIsReportedAfterTheMovement) {
    view->jumpToPercentVertical(90);  // 40 points before the bottom
    Finger::down({200, 120});
    frame();
    glide({200, 120}, {200, 200}, 4);
    Finger::up({200, 200});
    EXPECT_FLOAT_EQ(innerY(), 0);
    EXPECT_EQ(events, (Strings{"SCROLLING", "TO_BOTTOM"}));
}

// The ingredient lists' items: they let the touch through, so the list hears the finger both
// from the item and on its own; the content still moves once.
TEST_F(ScrollViewTest, ANonSwallowingChildIsDraggedOnceNotTwice) {
    button->setSwallowTouches(false);
    Finger::down({200, 220});
    frame();
    glide({200, 220}, {200, 320}, 10);
    Finger::up({200, 320});
    EXPECT_FLOAT_EQ(innerY(), -300);
    EXPECT_EQ(recorder.events, (Strings{"item:BEGAN", "item:CANCELED"}));
}

TEST_F(ScrollViewTest, WithTouchOffTheViewStaysAndTheChildKeepsItsTouch) {
    view->setTouchEnabled(false);
    Finger::down({200, 220});
    frame();
    glide({200, 220}, {200, 240}, 4);
    Finger::up({200, 240});
    EXPECT_EQ(innerY(), -400);
    EXPECT_EQ(recorder.events.front(), "item:BEGAN");
    EXPECT_EQ(recorder.events.back(), "item:click");
}

}  // namespace
