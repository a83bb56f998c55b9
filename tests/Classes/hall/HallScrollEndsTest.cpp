// [hall][HallScrollEnds] the room scrolled to the far side, as the hall does when it brings the
// last seats into view: its right end stays at the window's edge or beyond at every screen
// shape (a 20:9 window must not show the void past the room), and the arrow that points back
// comes up there.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "hall/HallForm.h"
#include "support/CafeFixture.h"

namespace {

using engine::ui::Widget;

using testing_support::FrameSize;
using testing_support::frameSizeName;

class HallScrollEnds : public testing_support::CafeTest,
                       public testing::WithParamInterface<FrameSize> {};

TEST_P(HallScrollEnds, TheRoomsRightEndStaysInTheWindowsEdge) {
    openFrame(GetParam().width, GetParam().height);
    ASSERT_NE(openCafe(1), nullptr);
    seconds(1.6f);
    hall->moveToScreenCenter(Widget::seekWidgetByName(hall, "Img_Chair6"));  // the last seats
    frames(2);
    auto* room =
        dynamic_cast<engine::ui::ScrollView*>(Widget::seekWidgetByName(hall, "ScrollView_Game"));
    ASSERT_NE(room, nullptr);
    const float roomLeft = room->getInnerContainerPosition().x;
    const float roomRight = roomLeft + room->getInnerContainerSize().width;
    const float window = hall->getWindowSize().width;
    EXPECT_GE(roomRight, window - 0.5f);
    EXPECT_LT(roomLeft, 0);
    EXPECT_FLOAT_EQ(Widget::seekWidgetByName(hall, "Panel_Game")->getPositionX(), roomLeft);
    EXPECT_TRUE(Widget::seekWidgetByName(hall, "Panel_ToTip0")->isVisible());
    shot("hall_scroll_end_" + frameSizeName(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, HallScrollEnds,
                         testing::Values(FrameSize{960, 640}, FrameSize{1920, 1080},
                                         FrameSize{2400, 1080}, FrameSize{2048, 1536}),
                         testing_support::frameSizeTestName);

}  // namespace
