// [hall][MenuBarClearance] the menu bar over the hall leaves every customer's tip bubble at the
// bar free to tap, even with the room at its left end where the bar comes nearest the menu bar's
// right-hand buttons, and keeps its own buttons, boards and the gift box apart from one another
// with the fold-out menu open, at the phone and tablet sizes the game meets. Pictures of the
// crowded bar go to $SNACK_SHOTS_DIR.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/ui/Widget.h"
#include "hall/HallForm.h"
#include "hall/NavMenuForm.h"
#include "hall/RoleArmature.h"
#include "support/CafeFixture.h"
#include "support/RectChecks.h"

namespace {

using engine::ui::Widget;

using testing_support::FrameSize;
using testing_support::frameSizeName;

class MenuBarClearance : public testing_support::CafeTest,
                         public testing::WithParamInterface<FrameSize> {
protected:
    void SetUp() override {
        CafeTest::SetUp();
        openFrame(GetParam().width, GetParam().height);
    }
    void TearDown() override {
        CafeTest::TearDown();
        engine::Clock::instance().setReal();
    }
    static bool walkOn(RoleArmature* role) {
        for (int i = 0; i < 3600 && role->getRoleStatus() == ROLE_STATUS_WALKING; ++i) frame();
        return role->getRoleStatus() != ROLE_STATUS_WALKING;
    }
    // The room back at its left end, the door in sight, as it opens in the morning.
    void roomToLeftEnd() {
        hall->moveToScreenCenter(Widget::seekWidgetByName(hall, "Img_Door"));
        frames(2);
    }
    static bool onScreen(const engine::Node* node) {
        for (; node; node = node->getParent())
            if (!node->isVisible()) return false;
        return true;
    }
    static Widget* in(engine::Node* parent, const char* name) {
        return parent ? Widget::seekWidgetByName(parent, name) : nullptr;
    }
};

// A finger put down on the middle of the bubble is the bubble's touch (nothing of the menu bar
// above it takes it), and lifting it sends the customer from the bar to the seat.
TEST_P(MenuBarClearance, EveryTipAtTheBarTakesATapAtItsCentre) {
    ASSERT_NE(openForService(5), nullptr);  // seven guests: the four bar slots fill up
    seconds(50);
    ASSERT_EQ(hall->getCustomers().size(), 4u);
    for (RoleArmature* role : hall->getCustomers()) ASSERT_TRUE(walkOn(role));
    roomToLeftEnd();
    shot("menubar_clearance_bar_" + frameSizeName(GetParam()));
    auto& events = engine::Director::instance().getEventDispatcher();
    for (RoleArmature* role : hall->getCustomers()) {
        const int slot = role->barTag;
        SCOPED_TRACE("bar slot " + std::to_string(slot));
        ASSERT_TRUE(hall->isBarBusy(slot));
        roomToLeftEnd();
        Widget* tip = in(role, "Image_Tip");
        ASSERT_NE(tip, nullptr);
        ASSERT_TRUE(tip->isVisible());
        const engine::Rect r = tip->getWorldRect();
        const engine::Vec2 centre{r.getMidX(), r.getMidY()};
        events.dispatchTouchBegan(0, centre);
        frame();
        EXPECT_TRUE(tip->isHighlighted());
        events.dispatchTouchEnded(0, centre);
        frame();
        EXPECT_FALSE(hall->isBarBusy(slot));
        EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_WALKING);
    }
}

// The guests sent from the bar to their seats: with the rate entry offered and each seat brought
// into sight (the far ones with the room at its right end), a finger on the middle of its order
// bubble is the bubble's touch.
TEST_P(MenuBarClearance, EveryOrderBubbleTakesATapAtItsCentre) {
    host->answer("isShowRateEntery", true);
    ASSERT_NE(openForService(5), nullptr);
    seconds(50);
    auto& events = engine::Director::instance().getEventDispatcher();
    for (RoleArmature* role : hall->getCustomers()) ASSERT_TRUE(walkOn(role));
    for (RoleArmature* role : hall->getCustomers()) {
        roomToLeftEnd();
        Widget* tip = in(role, "Image_Tip");
        ASSERT_TRUE(tip && onScreen(tip));
        const engine::Rect r = tip->getWorldRect();
        events.dispatchTouchBegan(0, {r.getMidX(), r.getMidY()});
        frame();
        events.dispatchTouchEnded(0, {r.getMidX(), r.getMidY()});
        frame();
    }
    for (RoleArmature* role : hall->getCustomers()) ASSERT_TRUE(walkOn(role));
    seconds(8);
    ASSERT_TRUE(onScreen(in(cafe->getNavForm(), "Img_Rate")));
    const engine::Size window = engine::Director::instance().getWinSize();
    int seated = 0, checked = 0;
    for (RoleArmature* role : hall->getCustomers()) {
        Widget* order = in(role, "Image_Dialog");
        if (!order || !onScreen(order)) continue;
        ++seated;
        // The room at its left end, with this guest in the middle, and with each other guest
        // in the middle (the far ones bring the room to its right end).
        for (RoleArmature* middle : hall->getCustomers()) {
            for (int place = 0; place < 2; ++place) {
                if (place == 0) {
                    roomToLeftEnd();
                } else {
                    hall->moveToScreenCenter(middle);
                    frames(2);
                }
                const engine::Rect r = order->getWorldRect();
                const engine::Vec2 centre{r.getMidX(), r.getMidY()};
                if (centre.x < 0 || centre.x > window.width) continue;
                SCOPED_TRACE("seat " + std::to_string(role->seatNo) + " with seat " +
                             std::to_string(middle->seatNo) +
                             (place ? " in the middle" : ", room at its left end"));
                ++checked;
                events.dispatchTouchBegan(0, centre);
                frame();
                EXPECT_TRUE(order->isHighlighted());
                events.dispatchTouchCancelled(0, centre + engine::Vec2{0, 300});  // no tap
                frame();
            }
        }
    }
    EXPECT_GT(checked, seated);
    EXPECT_EQ(seated, 4);
    shot("menubar_clearance_seated_" + frameSizeName(GetParam()));
}

// Everything the hall face shows at once, the fold-out menu open and the rate entry offered: no
// two of them share a point.
TEST_P(MenuBarClearance, TheHallFacesWidgetsDoNotOverlap) {
    engine::Clock::instance().setVirtual(1'700'000'000);
    host->answer("isShowRateEntery", true);
    host->answer("isHaveInspiration", true);
    // The free coins' clock still runs when the gift box comes up, so its pill is there too.
    SaveManage::instance()->setIntSave(SAVE_ID_INT_FREE_COIN_LAST_TIME, 1'700'000'100);
    ASSERT_NE(openForService(2), nullptr);
    auto* menu = dynamic_cast<NavMenuForm*>(cafe->getNavForm());
    ASSERT_NE(menu, nullptr);
    engine::Clock::instance().advance(200);  // the gift box comes up every three minutes
    menu->showAdPanelWith(0);                // as on the way back from a station
    menu->showMenu();
    seconds(3);  // the fold-out has sprung out and the gift box has come up
    Widget* freeCoins = in(menu, "Panel_FreeCoin");
    Widget* wheel = in(menu, "Panel_RoundCoin");
    const std::vector<std::pair<const char*, Widget*>> shown = {
        {"Btn_Close", in(menu, "Btn_Close")},
        {"Btn_Home", in(menu, "Btn_Home")},
        {"Btn_Set", in(menu, "Btn_Set")},
        {"Btn_SoundOn", in(menu, "Btn_SoundOn")},
        {"Btn_Capture", in(menu, "Btn_Capture")},
        {"Img_Rate", in(menu, "Img_Rate")},
        {"wheel", in(wheel, "Btn_FreeCoin")},
        {"free coins", in(freeCoins, "Btn_FreeCoin")},
        {"free coins' clock", in(freeCoins, "Img_FreeTimeBg")},
        {"Img_Coin_Bg", in(menu, "Img_Coin_Bg")},
        {"Img_Calendar", in(menu, "Img_Calendar")},
        {"Panel_AdBlock", in(menu, "Panel_AdBlock")},
    };
    shot("menubar_clearance_open_" + frameSizeName(GetParam()));
    const engine::Size window = menu->getWindowSize();
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto& [name, w] = shown[i];
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(onScreen(w)) << name;
        const engine::Rect a = w->getWorldRect();
        EXPECT_GE(a.getMinX(), 0) << name;
        EXPECT_LE(a.getMaxX(), window.width) << name;
        EXPECT_LE(a.getMaxY(), window.height) << name;
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const auto& [other, v] = shown[j];
            if (!v) continue;
            EXPECT_TRUE(testing_support::apart(a, v->getWorldRect()))
                << name << " overlaps " << other;
        }
    }
}

// The gift box keeps to the lower left corner, inside the window: off the door the customers
// come in by, off the floor cleaner where it waits each morning and off every spot it cleans,
// with the room at its left end, where the door is.
TEST_P(MenuBarClearance, TheGiftBoxKeepsClearOfTheDoorAndTheMorningsCleaning) {
    engine::Clock::instance().setVirtual(1'700'000'000);
    host->answer("isHaveInspiration", true);
    ASSERT_NE(openForService(2), nullptr);
    auto* menu = dynamic_cast<NavMenuForm*>(cafe->getNavForm());
    ASSERT_NE(menu, nullptr);
    engine::Clock::instance().advance(200);  // the gift box comes up every three minutes
    menu->showAdPanelWith(0);
    seconds(3);
    roomToLeftEnd();
    shot("menubar_gift_box_" + frameSizeName(GetParam()));
    Widget* box = in(menu, "Panel_AdBlock");
    ASSERT_TRUE(box && onScreen(box));
    const engine::Rect a = box->getWorldRect();
    const engine::Size window = menu->getWindowSize();
    EXPECT_GE(a.getMinX(), 0);
    EXPECT_GE(a.getMinY(), 0);
    EXPECT_LE(a.getMaxX(), window.width);
    EXPECT_LE(a.getMaxY(), window.height);
    std::vector<std::pair<std::string, engine::Rect>> kept = {
        {"Img_Door", in(hall, "Img_Door")->getWorldRect()}};
    for (int spot = 1; spot <= 6; ++spot) {
        const std::string name = "Img_Dirty_" + std::to_string(spot);
        kept.emplace_back(name, in(hall, name.c_str())->getWorldRect());
    }
    Widget* rest = in(hall, "Panel_Prop_Dot2");
    Widget* cleaner = in(hall, "Panel_Cleaner");
    ASSERT_TRUE(rest && cleaner);
    const engine::Rect dot = rest->getWorldRect();
    const engine::Size size = cleaner->getContentSize();
    kept.emplace_back("the waiting cleaner",
                      engine::Rect{dot.getMidX() - size.width / 2, dot.getMidY() - size.height / 2,
                                   size.width, size.height});
    for (const auto& [name, b] : kept)
        EXPECT_TRUE(testing_support::apart(a, b)) << "the gift box overlaps " << name;
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuBarClearance,
                         testing::ValuesIn(testing_support::kLookedAtSizes),
                         testing_support::frameSizeTestName);

}  // namespace
