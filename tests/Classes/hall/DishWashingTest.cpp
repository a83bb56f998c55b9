// [hall][DishWashing] washing a seat's dish in the hall by touches: the dirty dish with one
// piece left out of each pattern, the sink sliding in under the desk, the dish dragged into it
// (or dropped beside it and put back), the brush rubbed over the stain until it has faded, the
// seat cleared and the sink gone, and the scrub sound at most once per half second. A picture
// of the sink with the dish in the hand is saved when SNACK_SHOTS_DIR is set.
#include "hall/HallDishWashing.h"

#include <algorithm>

#include "Entity/SoundList.h"
#include "bridge/HostActivity.h"
#include "bridge/RecordingHost.h"
#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "data/SaveManage.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "frame/ContentForms.h"
#include "frame/GTools.h"
#include "frame/GameScene.h"
#include "frame/UIGuideForm.h"
#include "hall/HallForm.h"
#include "hall/NavMenuForm.h"
#include "hall/RoleArmature.h"
#include "support/Bursts.h"
#include "support/CafeDayMoves.h"
#include "support/CafeFixture.h"
#include "support/GuideTouches.h"

namespace {

using engine::Vec2;
using engine::ui::Widget;

class DishWashingTest : public testing_support::CafeTest {
protected:
    // The hall on day 1, open, with seat 1's dish dirty and the sink arrived under its desk.
    HallForm* openSink() {
        if (!openCafe()) return nullptr;
        hall->getDishWashing()->showRandomDirty(kSeat);
        hall->getDishWashing()->showCleanDish(kSeat);
        seconds(1.1f);
        (void)SoundManage::instance()->takePlayedSounds();
        return hall;
    }
    // The hall on day 1, open with its first guest.
    HallForm* openCafe() {
        if (!openForService(1) || !hall->getDishWashing()) return nullptr;
        return hall;
    }
    static engine::EventDispatcher& events() {
        return engine::Director::instance().getEventDispatcher();
    }
    static Vec2 centre(const engine::Node* node) {
        const engine::Rect rect = GTools::toWorldRect(node);
        return {rect.getMidX(), rect.getMidY()};
    }
    Widget* part(const char* name) const { return Widget::seekWidgetByName(hall, name); }
    Widget* seatPart(const char* name) const {
        return Widget::seekWidgetByName(dynamic_cast<Widget*>(hall->getSeatDish(kSeat)), name);
    }
    static int count(int id) {
        const std::vector<int> ids = SoundManage::instance()->takePlayedSounds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
    // Drags with one finger from `from` to `to` in small steps, a frame each.
    static void drag(Vec2 from, Vec2 to, bool release = true) {
        events().dispatchTouchBegan(0, from);
        frame(0);
        for (int i = 1; i <= 10; ++i) {
            events().dispatchTouchMoved(0, from + (to - from) * (i / 10.0f));
            frames(1);
        }
        if (release) events().dispatchTouchEnded(0, to);
    }
    void dragIntoSink() { drag(centre(part("Panel_Dish")), centre(part("Panel_BoxCollision"))); }
    // Rubs the brush back and forth over the dish, one frame a stroke.
    void rub(int strokes) { testing_support::rubBrush(hall, strokes); }
    static int hiddenPieces(const engine::Node* panel) {
        return static_cast<int>(
            std::count_if(panel->getChildren().begin(), panel->getChildren().end(),
                          [](const auto& piece) { return !piece->isVisible(); }));
    }

    static constexpr int kSeat = 1;
};

TEST_F(DishWashingTest, TheSinkComesWithACopyOfTheDirtyDish) {
    ASSERT_NE(openSink(), nullptr);
    Widget* dirty = seatPart("Panel_Item_Dirty");
    ASSERT_NE(dirty, nullptr);
    EXPECT_EQ(hiddenPieces(dirty), 1);
    const size_t leftOut = static_cast<size_t>(hall->getDishWashing()->getLeftOutCrumb(kSeat));
    EXPECT_FALSE(dirty->getChildren().at(leftOut)->isVisible());
    Widget* copy = Widget::seekWidgetByName(part("FileNode_Dish"), "Panel_Item_Dirty");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->getChildren().at(leftOut)->isVisible());
    EXPECT_EQ(hiddenPieces(copy), 1);
    // Each pattern panel carries the number of its left-out piece as its tag, the copy's too.
    EXPECT_EQ(dirty->getTag(), static_cast<int>(leftOut));
    EXPECT_EQ(copy->getTag(), static_cast<int>(leftOut));
    const Widget* stain = seatPart("Panel_Item_Water");
    ASSERT_NE(stain, nullptr);
    ASSERT_GE(stain->getTag(), 0);
    EXPECT_FALSE(stain->getChildren().at(static_cast<size_t>(stain->getTag()))->isVisible());
    const Widget* stainCopy = Widget::seekWidgetByName(part("FileNode_Dish"), "Panel_Item_Water");
    ASSERT_NE(stainCopy, nullptr);
    EXPECT_EQ(stainCopy->getTag(), stain->getTag());
    EXPECT_TRUE(part("Panel_Dish")->isVisible());
    EXPECT_EQ(part("Panel_Dish")->getOpacity(), 0);
    EXPECT_EQ(hall->getGuideType(), HallDishWashing::kGuideDish);
    const Widget* sink = part("Panel_CleanDish");
    EXPECT_GT(GTools::toWorldPoint(sink).x, 0);
    EXPECT_LT(GTools::toWorldPoint(sink).x, hall->getWindowSize().width);
}

TEST_F(DishWashingTest, ADropBesideTheSinkPutsTheDishBack) {
    ASSERT_NE(openSink(), nullptr);
    const Vec2 from = centre(part("Panel_Dish"));
    drag(from, from + Vec2(0, 150), false);
    EXPECT_FALSE(seatPart("Img_Dish")->isVisible());
    EXPECT_TRUE(seatPart("Panel_Item_Water")->isVisible());
    EXPECT_EQ(part("Panel_Dish")->getOpacity(), 255);
    events().dispatchTouchEnded(0, from + Vec2(0, 150));
    seconds(0.25f);
    EXPECT_TRUE(seatPart("Img_Dish")->isVisible());
    EXPECT_EQ(part("Panel_Dish")->getOpacity(), 0);
    EXPECT_EQ(hall->getGuideType(), HallDishWashing::kGuideDish);
}

TEST_F(DishWashingTest, TheDishGoesIntoTheSinkAndTheBrushFliesIn) {
    ASSERT_NE(openSink(), nullptr);
    const Vec2 from = centre(part("Panel_Dish"));
    const Vec2 basin = centre(part("Panel_BoxCollision"));
    drag(from, from + (basin - from) * 0.6f, false);
    shot("dish_washing_drag_to_sink");
    events().dispatchTouchEnded(0, from + (basin - from) * 0.6f);
    seconds(0.3f);
    dragIntoSink();
    EXPECT_EQ(count(72), 1);
    EXPECT_FALSE(part("Panel_Dish")->isTouchEnabled());
    seconds(0.7f);
    EXPECT_FALSE(part("FileNode_Dish")->isVisible());
    EXPECT_TRUE(part("Img_CleanBrush")->isVisible());
    seconds(1.1f);
    EXPECT_EQ(hall->getGuideType(), HallDishWashing::kGuideBrush);
    EXPECT_TRUE(part("Img_CleanBrush")->isTouchEnabled());
    shot("dish_washing_brush");
}

// The room scrolled away from the dish in the middle of the washing: the hint brings the dish
// back into the window and slides it to the sink from there; copying the slide sinks it.
TEST_F(DishWashingTest, ADishScrolledOutOfTheWindowIsBroughtBackForItsHint) {
    ASSERT_NE(openSink(), nullptr);
    const float width = hall->getWindowSize().width;
    hall->scrollByArrow(-1);
    ASSERT_GT(GTools::toWorldPoint(part("Panel_Dish")).x, width);
    auto* overlay = dynamic_cast<UIGuideForm*>(cafe->getGuideForm());
    seconds(2.1f);
    ASSERT_EQ(overlay->getGesture().kind, GuideGesture::Kind::Track);
    const Vec2 from = overlay->getGesture().points.front();
    EXPECT_GT(from.x, 0);
    EXPECT_LT(from.x, width);
    EXPECT_LT(from.distance(GTools::toWorldPoint(part("Panel_Dish"))), 1);
    ASSERT_TRUE(testing_support::followHint(*overlay));
    EXPECT_EQ(count(72), 1);  // in the sink
    seconds(0.7f);
    EXPECT_FALSE(part("FileNode_Dish")->isVisible());
}

TEST_F(DishWashingTest, RubbingFadesTheStainAndClearsTheSeat) {
    ASSERT_NE(openSink(), nullptr);
    dragIntoSink();
    seconds(2);
    Widget* stain = seatPart("Panel_Item_Water");
    rub(60);
    EXPECT_EQ(stain->getOpacity(), 255 - 2 * 60);
    EXPECT_TRUE(hall->getSeatDish(kSeat)->isVisible());
    seconds(0.6f);
    rub(70);
    EXPECT_FALSE(hall->getSeatDish(kSeat)->isVisible());
    EXPECT_EQ(stain->getOpacity(), 255);
    EXPECT_EQ(hall->getGuideType(), HallDishWashing::kGuideCustomers);
    (void)count(64);
    seconds(0.6f);
    EXPECT_EQ(count(64), 1);
    EXPECT_TRUE(testing_support::hasBurst(hall, "particle/effect_quanbuwancheng.plist", 14));
    EXPECT_FALSE(part("Img_CleanBrush")->isVisible());
    EXPECT_FALSE(part("Panel_Shadow")->isVisible());
    seconds(1.1f);
    EXPECT_LT(GTools::toWorldPoint(part("Panel_CleanDish")).x, 0);
    EXPECT_EQ(hall->getHallMode(), HALL_MODE_OPEN);  // not the day's last customer
}

TEST_F(DishWashingTest, TheScrubSoundPlaysAtMostTwiceASecond) {
    ASSERT_NE(openSink(), nullptr);
    dragIntoSink();
    seconds(2);
    (void)count(76);
    rub(60);  // one second of strokes
    const int played = count(76);
    EXPECT_GE(played, 2);
    EXPECT_LE(played, 3);
}

TEST_F(DishWashingTest, ASeatCheckedOutMeanwhileIsWashedNext) {
    ASSERT_NE(openSink(), nullptr);
    part("Panel_Shadow")->setVisible(true);
    const Vec2 sinkAt = part("Panel_CleanDish")->getPosition();
    hall->getDishWashing()->showRandomDirty(3);
    EXPECT_TRUE(hall->getDishWashing()->showCleanDish(3));
    seconds(1.1f);
    EXPECT_EQ(part("Panel_CleanDish")->getPosition(), sinkAt);  // seat 1's dish first
    dragIntoSink();
    seconds(2);
    rub(130);
    EXPECT_FALSE(hall->getSeatDish(kSeat)->isVisible());
    seconds(1.6f);
    EXPECT_TRUE(part("Panel_Shadow")->isVisible());
    seconds(1.1f);
    EXPECT_EQ(hall->getDishWashing()->getWashingSeat(), 3);
    // The dish in the hand is seat 3's: it lies over that seat's dish.
    const Vec2 inHand = GTools::toWorldPoint(part("Panel_Dish"));
    EXPECT_NEAR(inHand.x, GTools::toWorldPoint(hall->getSeatDish(3)).x, 1);
    EXPECT_NEAR(inHand.y, GTools::toWorldPoint(hall->getSeatDish(3)).y, 1);
    EXPECT_EQ(hall->getGuideType(), HallDishWashing::kGuideDish);
    dragIntoSink();
    seconds(2);
    rub(130);
    EXPECT_FALSE(hall->getSeatDish(3)->isVisible());
    seconds(1.6f);
    EXPECT_FALSE(part("Panel_Shadow")->isVisible());
}

TEST_F(DishWashingTest, TheDishOfTheDaysLastCustomerBringsTheClosingCheckIn) {
    ASSERT_NE(openCafe(), nullptr);
    ASSERT_FALSE(hall->getCustomers().empty());
    RoleArmature* guest = hall->getCustomers().front();
    hall->getDishWashing()->showRandomDirty(guest->seatNo);
    for (int i = 0; i < HallForm::GetMaxTaskPerDay(); ++i)
        hall->onTouchHeroChecoutCallback(guest, Widget::TouchEventType::ENDED);
    seconds(0.6f);
    ASSERT_EQ(hall->getServedCount(), HallForm::GetMaxTaskPerDay());
    EXPECT_TRUE(part("Panel_Shadow")->isVisible());
    seconds(4.5f + 1.1f);  // the washing starts 5 s after the tap, when the menu bar lets go
    ASSERT_EQ(hall->getDishWashing()->getWashingSeat(), guest->seatNo);
    shot("dish_washing_sink_after_check_out");
    dragIntoSink();
    seconds(2);
    rub(130);
    seconds(0.6f);
    EXPECT_EQ(hall->getPopNode(), nullptr);
    seconds(0.6f);
    ASSERT_NE(hall->getPopNode(), nullptr);
    EXPECT_NE(Widget::seekWidgetByName(hall->getPopNode(), "Img_CheckIn_Page"), nullptr);
    EXPECT_EQ(hall->getHallMode(), HALL_MODE_OPEN);
}

// The day's last two guests check out together: the second's dish waits for the sink. The
// closing card comes after that last dish, not after the one before it, and the day is counted
// once.
TEST_F(DishWashingTest, TheClosingWaitsForTheQueuedLastDishAndCountsTheDayOnce) {
    ASSERT_NE(openCafe(), nullptr);
    const int last = HallForm::GetMaxTaskPerDay();
    ASSERT_EQ(last, 3);
    for (int i = 0; i < 25 && static_cast<int>(hall->getCustomers().size()) < last; ++i) seconds(1);
    ASSERT_EQ(static_cast<int>(hall->getCustomers().size()), last);
    auto checkOut = [this](RoleArmature* guest) {
        hall->getDishWashing()->showRandomDirty(guest->seatNo);
        hall->onTouchHeroChecoutCallback(guest, Widget::TouchEventType::ENDED);
    };
    auto wash = [this] {
        dragIntoSink();
        seconds(2);
        rub(130);
        seconds(1.2f);
    };
    RoleArmature* first = hall->getCustomers()[0];
    RoleArmature* second = hall->getCustomers()[1];
    RoleArmature* third = hall->getCustomers()[2];
    checkOut(first);
    seconds(6.2f);
    wash();
    seconds(1.1f);
    checkOut(second);
    checkOut(third);
    seconds(6.2f);
    ASSERT_EQ(hall->getDishWashing()->getWashingSeat(), second->seatNo);
    wash();
    EXPECT_EQ(hall->getPopNode(), nullptr);  // no closing card yet: a dish is still dirty
    seconds(1.1f);
    ASSERT_EQ(hall->getDishWashing()->getWashingSeat(), third->seatNo);
    seconds(1.1f);  // the sink slides in under the third guest's desk
    wash();
    ASSERT_NE(hall->getPopNode(), nullptr);
    seconds(2.5f);  // the card has popped in and the menu bar lets touches through
    testing_support::swipeCard(hall, 150);
    seconds(6);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 0), 2);
    seconds(1.5f);
    ASSERT_NE(testing_support::signButton(hall), nullptr);
    seconds(10);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 0), 2);
}

}  // namespace
