// [stations][MenuBarClearance] the menu bar over a cooking station, with the gift box sprung up
// and taking taps, leaves every tool, button and list item of the station to the finger: a touch
// put down at the middle of each is that widget's own, at the phone and tablet sizes the game
// meets. Pictures of each station with the gift box up go to $SNACK_SHOTS_DIR.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/ui/Widget.h"
#include "frame/GTools.h"
#include "stations/FQListView.h"
#include "support/RectChecks.h"
#include "support/StationFixture.h"

namespace {

using engine::ui::Widget;

using testing_support::FrameSize;
using testing_support::frameSizeName;

const FrameSize kStationSizes[] = {{960, 640}, {1920, 1080}, {2400, 1080}, {2048, 1536}};

class StationMenuBarClearance : public testing_support::StationTest,
                                public testing::WithParamInterface<FrameSize> {
protected:
    void SetUp() override {
        StationTest::SetUp();
        openFrame(GetParam().width, GetParam().height);
        engine::Clock::instance().setVirtual(1'767'252'600);
        host->answer("isHaveInspiration", true);
    }
    void TearDown() override {
        StationTest::TearDown();
        engine::Clock::instance().setReal();
    }
    static bool onScreen(const engine::Node* node) {
        for (; node; node = node->getParent())
            if (!node->isVisible()) return false;
        return true;
    }
    // Every widget of the station the finger can take, as it stands now.
    static void touchTargets(engine::Node* node, std::vector<Widget*>& out) {
        if (!node->isVisible()) return;
        auto* widget = dynamic_cast<Widget*>(node);
        if (widget && widget->isTouchEnabled() && widget->isEnabled()) out.push_back(widget);
        for (const auto& child : node->getChildren()) touchTargets(child.get(), out);
    }
    // Opens every station in turn and, once its list has come in, hands the wall picture of that
    // name to `check`; returns how many stations hang one (the coffee and sandwich wall has none).
    template <typename Check>
    int forEachWallPicture(const char* name, Check check) {
        int found = 0;
        for (const snack::Recipe& recipe : snack::recipes()) {
            for (const snack::StationStep& step : recipe.steps) {
                SCOPED_TRACE(step.form);
                auto* station = openStation<StationForm>(step.window);
                EXPECT_NE(station, nullptr);
                if (!station) continue;
                seconds(3);  // its list has come in
                Widget* picture = Widget::seekWidgetByName(station, name);
                if (!picture) continue;
                ++found;
                check(station, picture);
            }
        }
        return found;
    }
    // A wall picture drawn at the proportions of its own picture, whatever the wall's stretch.
    static void expectInShape(Widget* picture) {
        const engine::Rect r = picture->getWorldRect();
        const engine::Size size = picture->getContentSize();
        ASSERT_GT(size.height, 0);
        EXPECT_NEAR(r.size.width / r.size.height, size.width / size.height, 0.01f);
    }
    static std::string whoTookIt(engine::Node* node) {
        std::string out;
        auto* w = dynamic_cast<Widget*>(node);
        if (w && w->isHighlighted()) out += w->getName() + " ";
        for (const auto& child : node->getChildren()) out += whoTookIt(child.get());
        return out;
    }
    // The widget itself or one of its own touch targets took the finger.
    static bool tookTheTouch(const Widget* widget) {
        if (widget->isHighlighted()) return true;
        for (const auto& child : widget->getChildren()) {
            auto* inner = dynamic_cast<Widget*>(child.get());
            if (inner && inner->isVisible() && tookTheTouch(inner)) return true;
        }
        return false;
    }
};

TEST_P(StationMenuBarClearance, EveryTouchTargetOfEveryStationTakesATouchAtItsCentre) {
    auto& events = engine::Director::instance().getEventDispatcher();
    for (const snack::Recipe& recipe : snack::recipes()) {
        for (const snack::StationStep& step : recipe.steps) {
            SCOPED_TRACE(step.form);
            auto* station = openStation<StationForm>(step.window);
            ASSERT_NE(station, nullptr);
            engine::Clock::instance().advance(200);  // the gift box comes up every three minutes
            seconds(3);                              // it has sprung up, its list has come in
            Widget* gift = find("Panel_AdBlock");
            ASSERT_NE(gift, nullptr);
            ASSERT_TRUE(onScreen(gift));
            ASSERT_TRUE(gift->isTouchEnabled());
            shot(std::string("station_gift_box_") + step.form + "_" + frameSizeName(GetParam()));
            const engine::Size window = engine::Director::instance().getWinSize();
            std::vector<Widget*> targets;
            touchTargets(station, targets);
            EXPECT_FALSE(targets.empty());
            for (Widget* target : targets) {
                const engine::Rect r = GTools::toWorldRect(target);
                const engine::Vec2 centre{r.getMidX(), r.getMidY()};
                if (centre.x < 0 || centre.y < 0 || centre.x > window.width ||
                    centre.y > window.height)
                    continue;  // a list item scrolled out of the window
                if (!target->isClippingParentContainsPoint(centre)) continue;  // or of its list
                SCOPED_TRACE(target->getName());
                events.dispatchTouchBegan(0, centre);
                frame();
                EXPECT_TRUE(tookTheTouch(target))
                    << "taken by: " << whoTookIt(station->getParent());
                EXPECT_FALSE(gift->isHighlighted());
                // Called off far from where it began, the touch is no tap on a list item.
                events.dispatchTouchCancelled(0, centre + engine::Vec2{0, 300});
                seconds(0.3f);  // a picked tool glides home
            }
        }
    }
}

// The kitchen's wall clock keeps its round face on the stretched wall, inside the window, and
// neither the ingredient list come in at the right edge nor the coin board covers any of it.
TEST_P(StationMenuBarClearance, TheKitchenClockStaysRoundAndInSight) {
    const int clocks =
        forEachWallPicture("Img_WallClock", [&](StationForm* station, Widget* clock) {
            expectInShape(clock);
            const engine::Rect r = clock->getWorldRect();
            const engine::Size window = engine::Director::instance().getWinSize();
            EXPECT_GE(r.getMinX(), 0);
            EXPECT_LE(r.getMaxX(), window.width);
            std::vector<std::pair<const char*, Widget*>> covers = {
                {"Img_Coin_Bg", find("Img_Coin_Bg")}};
            if (station->getList()) covers.emplace_back("the list", station->getList()->getBar());
            for (const auto& [name, cover] : covers) {
                ASSERT_NE(cover, nullptr) << name;
                EXPECT_TRUE(testing_support::apart(r, cover->getWorldRect()))
                    << name << " covers the clock";
            }
        });
    EXPECT_EQ(clocks, 9);
}

// The shelf of jars keeps the jars' shape on the stretched wall (on 2400x1080 they were drawn
// half as wide again as tall), inside the window and clear of the coin board. Where an oven, the
// fryer, the pastry board or the pizza dish stands in front of its place, no shelf hangs (only
// its edge or a jar peeped out).
TEST_P(StationMenuBarClearance, TheKitchenShelfKeepsItsJarsInShape) {
    const int shelves = forEachWallPicture("Img_WallShelf", [&](StationForm*, Widget* shelf) {
        expectInShape(shelf);
        const engine::Rect r = shelf->getWorldRect();
        const engine::Size window = engine::Director::instance().getWinSize();
        EXPECT_TRUE(testing_support::inside(r, {0, 0, window.width, window.height}));
        EXPECT_TRUE(testing_support::apart(r, find("Img_Coin_Bg")->getWorldRect()));
        for (const char* front : {"Panel_Mashine", "Panel_PuffPaste", "Panel_Dish"}) {
            if (Widget* piece = find(front)) {
                EXPECT_TRUE(testing_support::apart(r, GTools::toWorldRect(piece)))
                    << front << " stands in front of the shelf";
            }
        }
    });
    EXPECT_EQ(shelves, 3);
}

// The kitchen's clock hangs clear of every tool, button and list item waiting where the station
// sets it out (on 4:3 the stretched wall lifted the clock level with the cupcake mixer, which
// rested against it), and of the station's machine standing in front of the wall (the donut
// fryer hid half the clock).
TEST_P(StationMenuBarClearance, TheKitchenClockKeepsClearOfTheToolsAtRest) {
    forEachWallPicture("Img_WallClock", [&](StationForm* station, Widget* clock) {
        const engine::Rect face = clock->getWorldRect();
        std::vector<Widget*> targets;
        touchTargets(station, targets);
        if (Widget* machine = find("Panel_Mashine")) targets.push_back(machine);
        for (Widget* target : targets) {
            EXPECT_TRUE(testing_support::apart(face, GTools::toWorldRect(target)))
                << target->getName() << " lies on the clock";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Sizes, StationMenuBarClearance, testing::ValuesIn(kStationSizes),
                         testing_support::frameSizeTestName);

}  // namespace
