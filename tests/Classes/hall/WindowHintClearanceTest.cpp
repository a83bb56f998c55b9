// [hall][WindowHintClearance] the tip bubble bouncing on the dirty window of a cleaning morning,
// with the window brought to the middle of the screen and the rate entry offered, lies wholly in
// the window and clear of every button and board of the menu bar's top row, at the phone and
// tablet sizes the game meets (at 960x640 it lay half under the rate star, on 4:3 it met the top
// row). Pictures go to $SNACK_SHOTS_DIR.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Clock.h"
#include "engine/ui/Widget.h"
#include "hall/HallForm.h"
#include "support/CafeDayMoves.h"
#include "support/CafeFixture.h"
#include "support/RectChecks.h"

namespace {

using engine::ui::Widget;

constexpr double kMorning = 1767252600;  // 2026-01-01 07:30 UTC
constexpr int kWindowTask = 8;

using testing_support::FrameSize;
using testing_support::frameSizeName;

class WindowHintClearance : public testing_support::CafeTest,
                            public testing::WithParamInterface<FrameSize> {
protected:
    void SetUp() override {
        CafeTest::SetUp();
        engine::Clock::instance().setVirtual(kMorning);
        openFrame(GetParam().width, GetParam().height);
    }
    void TearDown() override {
        CafeTest::TearDown();
        engine::Clock::instance().setReal();
    }
    static bool onScreen(const engine::Node* node) {
        for (; node; node = node->getParent())
            if (!node->isVisible()) return false;
        return true;
    }
};

TEST_P(WindowHintClearance, TheBubbleOnTheWindowKeepsClearOfTheTopRow) {
    host->answer("isShowRateEntery", true);
    ASSERT_NE(openCafe(1), nullptr);
    seconds(1.6f);
    testing_support::swipeCard(hall, 150);
    seconds(1 + 1.5f + 1 + 2 + 0.4f + 1.1f);
    testing_support::cleanFloor(hall);
    seconds(1.1f);
    Widget* window = Widget::seekWidgetByName(hall, "Panel_Window");
    ASSERT_NE(window, nullptr);
    auto* hint = dynamic_cast<engine::SkeletonAnimation*>(window->getChildByTag(kWindowTask));
    ASSERT_NE(hint, nullptr);
    hall->moveToScreenCenter(window);
    seconds(0.5f);
    shot("window_hint_" + frameSizeName(GetParam()));

    engine::Node* menu = cafe->getNavForm();
    ASSERT_TRUE(onScreen(Widget::seekWidgetByName(menu, "Img_Rate")));
    const engine::Rect glass = window->getWorldRect();
    const engine::Size screen = hall->getWindowSize();
    // Every pose of the bounce, from its lowest to its highest.
    for (int step = 0; step < 16; ++step) {
        SCOPED_TRACE("bounce frame " + std::to_string(step * 5));
        const engine::Rect pose = hint->getPoseBoundingBox();
        const engine::Vec2 low = window->convertToWorldSpace({pose.getMinX(), pose.getMinY()});
        const engine::Vec2 high = window->convertToWorldSpace({pose.getMaxX(), pose.getMaxY()});
        const engine::Rect bubble{low.x, low.y, high.x - low.x, high.y - low.y};
        EXPECT_TRUE(testing_support::inside(bubble, glass, 1)) << "the bubble leaves the window";
        EXPECT_LE(bubble.getMaxY(), screen.height);
        for (const char* name : {"Img_Rate", "Btn_Set", "Img_Coin_Bg", "Img_Calendar",
                                 "Btn_FreeCoin", "Btn_Capture", "Btn_SoundOn"}) {
            Widget* top = Widget::seekWidgetByName(menu, name);
            if (!top || !onScreen(top)) continue;
            EXPECT_TRUE(testing_support::apart(bubble, top->getWorldRect()))
                << "the bubble runs under " << name;
        }
        frames(5);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowHintClearance,
                         testing::ValuesIn(testing_support::kLookedAtSizes),
                         testing_support::frameSizeTestName);

}  // namespace
