// [stations][MakePizzaSauceForm] the pizza sauce station by touches in the café: a dry brush
// wipes nothing, dipping fills it up to 255, painting uses it up; a release with more than a
// tenth of the cover left does not finish, one below does and clears the desk for the list;
// the three topping layers are picked with Next between them, each pick written to the job,
// a re-pick replacing the layer's topping without a second Next, and Next after the last
// layer opens the bake station. Shots of every step go to $SNACK_SHOTS_DIR.
#include "stations/MakePizzaSauceForm.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/Player.h"
#include "engine/render/Image.h"
#include "frame/UIGuideForm.h"
#include "frame/UIManager.h"
#include "stations/FQListView.h"
#include "stations/PizzaItem.h"
#include "support/GuideTouches.h"
#include "support/ListTouches.h"
#include "support/StationFixture.h"

namespace {

using engine::Vec2;
using engine::ui::Widget;
using testing_support::dayEvents;
using testing_support::worldCentre;

class MakePizzaSauceFormTest : public testing_support::StationTest {
protected:
    MakePizzaSauceForm* open() {
        form = openStation<MakePizzaSauceForm>(WINDOW_ID_PIZZA_SAUCE,
                                               [] { Player::getInstance()->snackType = 5; });
        if (!form) return nullptr;
        brush = child("Panel_Brush");
        tip = Form::getChildWidgetByName(brush, "Panel_Collision");
        mouth = Form::getChildWidgetByName(child("Panel_Bottle"), "Panel_Collision");
        pizzaPanel = Form::getChildWidgetByName(child("Panel_Dish"), "Panel_Pizza");
        return form;
    }
    Widget* child(const char* name) const {
        return dynamic_cast<Widget*>(
            form->getRoot()->getChildByName("Panel_Content")->getChildByName(name));
    }
    // Where the finger holding the brush by its middle must be for the tip to be at `point`.
    Vec2 fingerFor(Vec2 point) const {
        return point - (GTools::toWorldPoint(tip) - GTools::toWorldPoint(brush));
    }
    void grabBrush() {
        dayEvents().dispatchTouchBegan(0, worldCentre(brush));
        frame();
    }
    void moveTipTo(Vec2 point) {
        dayEvents().dispatchTouchMoved(0, fingerFor(point));
        frame();
    }
    void letGo() {
        dayEvents().dispatchTouchEnded(0, GTools::toWorldPoint(brush));
        frame();
    }
    void dip(int moves) {
        const Vec2 in = worldCentre(mouth);
        for (int i = 0; i < moves; ++i) moveTipTo(in + Vec2(i % 2 ? 4.0f : -4.0f, 0));
    }
    // The share of the cover's pixels that still hide the sauce, counted as the pizza does.
    float coverLeft() const {
        const std::unique_ptr<engine::Image> image = form->getPizza()->getSauceRender()->newImage();
        const int w = image->getWidth(), h = image->getHeight();
        long left = 0;
        for (int x = 0; x < w; ++x) {
            for (int y = h; y >= 1; --y) {
                left += GTools::getSpriteColor4BByPixel(*image, Vec2(float(x), float(y))).a != 0;
            }
        }
        return static_cast<float>(left) / static_cast<float>(w * h);
    }
    // Strokes over the pizza row by row, the tip `step` points at a time, until less than
    // `until` of the cover is left (or the whole pizza has been crossed); a brush holding
    // sauce goes back to the pot before it runs dry.
    void paintUntil(float until, float step) {
        const engine::Rect area =
            GTools::toWorldRect(form->getPizza()->getSauceRender()->getSprite());
        for (float y = area.getMinY() + 5; y < area.getMaxY(); y += 20) {
            for (float x = area.getMinX() + 5; x < area.getMaxX(); x += step) {
                if (form->getSauce() == 1) dip(254);  // back to the pot for more
                moveTipTo({x, y});
                if (coverLeft() < until) return;
            }
        }
    }
    // The whole sauce done, the desk cleared and the list ready for taps.
    void paintAll() {
        grabBrush();
        dip(255);
        paintUntil(0.02f, 30);
        letGo();
        ASSERT_TRUE(testing_support::waitForListTaps(form->getList()));
    }
    UIGuideForm* overlay() const {
        return dynamic_cast<UIGuideForm*>(UIManager::instance()->findForm(WINDOW_ID_GUIDE));
    }
    MakePizzaSauceForm* form = nullptr;
    Widget* brush = nullptr;
    Widget* tip = nullptr;
    Widget* mouth = nullptr;
    Widget* pizzaPanel = nullptr;
};

TEST_F(MakePizzaSauceFormTest, StartsWithADryBrushAndTheListAway) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(form->getSauce(), 0);
    EXPECT_EQ(form->getLayer(), 11);
    EXPECT_EQ(form->getGuideState(), 1);
    EXPECT_TRUE(brush->isTouchEnabled());
    EXPECT_EQ(Form::getChildWidgetByName(brush, "Img_Part2")->getOpacity(), 0);
    EXPECT_FALSE(form->getList()->getItems().front()->getIsClick());
    EXPECT_GE(GTools::toWorldRect(form->getList()->getBar()).getMinX(),
              form->getWindowSize().width - 1);
    seconds(2.6f);  // 0.5 s, then the guide's 2 s: the brush to the pot
    EXPECT_TRUE(overlay()->isShowing());
    shot("pizza_sauce_1_start");
}

TEST_F(MakePizzaSauceFormTest, ADryBrushWipesNothingAndDippingStopsAtFull) {
    ASSERT_NE(open(), nullptr);
    const float whole = coverLeft();
    grabBrush();
    paintUntil(0, 40);  // across the whole pizza
    EXPECT_FLOAT_EQ(coverLeft(), whole);
    EXPECT_EQ(form->getSauce(), 0);
    soundsPlayed();
    dip(300);
    EXPECT_EQ(form->getSauce(), 255);
    EXPECT_EQ(Form::getChildWidgetByName(brush, "Img_Part2")->getOpacity(), 255);
    // One stroke sound at a time, each cut off half a second after it began.
    const std::vector<int> sounds = soundsPlayed();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), RES_SOUND_SAUCE_SPREAD), 10);
    moveTipTo(worldCentre(pizzaPanel));
    EXPECT_EQ(form->getSauce(), 254);
    EXPECT_LT(coverLeft(), whole);
    letGo();
    shot("pizza_sauce_2_painting");
}

TEST_F(MakePizzaSauceFormTest, OnlyAReleaseBelowATenthLeftFinishesTheSauce) {
    ASSERT_NE(open(), nullptr);
    grabBrush();
    dip(255);
    paintUntil(0.12f, 8);
    const float left = coverLeft();
    ASSERT_GE(left, 0.10f);
    ASSERT_LT(left, 0.12f);  // about 11 % left
    letGo();
    EXPECT_EQ(form->getGuideState(), 1);
    EXPECT_TRUE(brush->isTouchEnabled());
    seconds(0.3f);
    grabBrush();
    paintUntil(0.05f, 8);
    letGo();
    EXPECT_EQ(form->getGuideState(), 2);
    EXPECT_FALSE(brush->isTouchEnabled());
    EXPECT_TRUE(form->getPizza()->getHasSauce());
    seconds(2.1f);  // the pot and the brush away, the dish in the middle, the list coming
    EXPECT_GT(GTools::toWorldRect(child("Panel_Bottle")).getMinX(), form->getWindowSize().width);
    EXPECT_GT(GTools::toWorldRect(brush).getMinX(), form->getWindowSize().width);
    EXPECT_NEAR(worldCentre(child("Panel_Dish")).x, form->getWindowSize().width / 2, 1);
    ASSERT_TRUE(testing_support::waitForListTaps(form->getList()));
    shot("pizza_sauce_3_list");
}

// Copying the hand alone sauces the pizza: its rolls dip the brush's tip in the pot's mouth and
// swing it over the pizza where the sauce is still hidden, so a few of them finish the sauce.
TEST_F(MakePizzaSauceFormTest, RollsOfTheHandDipTheBrushAndSauceThePizza) {
    ASSERT_NE(open(), nullptr);
    int rolls = 0;
    while (form->getGuideState() == 1 && rolls < 8) {
        ASSERT_TRUE(testing_support::waitForHint());
        ASSERT_EQ(testing_support::shownHint().kind, GuideGesture::Kind::Roll);
        const int before = form->getSauce();
        testing_support::followHint();
        ++rolls;
        if (before < 1) {
            EXPECT_GT(form->getSauce(), 100) << "a roll at the pot fills the brush";
        }
    }
    EXPECT_EQ(form->getGuideState(), 2) << "after " << rolls << " rolls";
    EXPECT_TRUE(form->getPizza()->getHasSauce());
    EXPECT_LE(rolls, 6);
}

// With one half of the pizza sauced by touches, the hand's next roll swings the brush's tip over
// the other half.
TEST_F(MakePizzaSauceFormTest, TheHandRollsWhereTheSauceIsStillHidden) {
    enum Half { kLeft, kRight, kBottom, kTop };
    struct Case {
        const char* name;
        Half sauced;
    };
    for (const Case& c :
         {Case{"left", kLeft}, Case{"right", kRight}, Case{"bottom", kBottom}, Case{"top", kTop}}) {
        ASSERT_NE(open(), nullptr) << c.name;
        grabBrush();
        dip(255);
        const engine::Rect area =
            GTools::toWorldRect(form->getPizza()->getSauceRender()->getSprite());
        const Vec2 mid{area.getMidX(), area.getMidY()};
        for (float y = area.getMinY() + 5; y < area.getMaxY(); y += 20) {
            for (float x = area.getMinX() + 5; x < area.getMaxX(); x += 20) {
                const bool inHalf = c.sauced == kLeft     ? x < mid.x - 20
                                    : c.sauced == kRight  ? x > mid.x + 20
                                    : c.sauced == kBottom ? y < mid.y - 20
                                                          : y > mid.y + 20;
                if (!inHalf) continue;
                if (form->getSauce() < 2) dip(254);
                moveTipTo({x, y});
            }
        }
        letGo();
        ASSERT_TRUE(testing_support::waitForHint()) << c.name;
        const GuideGesture hint = testing_support::shownHint();
        ASSERT_EQ(hint.kind, GuideGesture::Kind::Roll) << c.name;
        // The roll's centre is where the finger holds the brush; its tip swings below it, rising
        // by the hand's rise in the middle of each swing.
        const Vec2 tipAt = hint.points[1] +
                           (GTools::toWorldPoint(tip) - GTools::toWorldPoint(brush)) +
                           Vec2{0, UIGuideForm::kRollRise / 2};
        switch (c.sauced) {
            case kLeft:
                EXPECT_GT(tipAt.x, mid.x) << c.name;
                break;
            case kRight:
                EXPECT_LT(tipAt.x, mid.x) << c.name;
                break;
            case kBottom:
                EXPECT_GT(tipAt.y, mid.y) << c.name;
                break;
            case kTop:
                EXPECT_LT(tipAt.y, mid.y) << c.name;
                break;
        }
        EXPECT_TRUE(area.containsPoint(tipAt)) << c.name;
        engine::Director::instance().reset();
    }
}

TEST_F(MakePizzaSauceFormTest, ThreeLayersOfToppingsWithNextBetweenThem) {
    ASSERT_NE(open(), nullptr);
    paintAll();
    soundsPlayed();
    testing_support::pickListItem(form->getList(), 2);
    EXPECT_EQ(Player::getInstance()->pizza.topping1, 2);
    EXPECT_EQ(form->getPizza()->getItem().topping1, 2);
    EXPECT_TRUE(contains(soundsPlayed(), RES_SOUND_FIRST_LAYER));
    ASSERT_TRUE(visible("Btn_Next"));
    // A second pick in the layer replaces the topping and offers no second Next.
    find("Btn_Next")->setVisible(false);
    testing_support::pickListItem(form->getList(), 1);
    EXPECT_EQ(Player::getInstance()->pizza.topping1, 1);
    EXPECT_FALSE(visible("Btn_Next"));
    shot("pizza_sauce_4_topping1");
    find("Btn_Next")->setVisible(true);
    tap(find("Btn_Next"));
    seconds(1);
    EXPECT_EQ(form->getLayer(), 12);
    ASSERT_TRUE(testing_support::waitForListTaps(form->getList()));
    EXPECT_EQ(form->getList()->getItems().front()->getFType(), 12);  // layer 11 is gone
    testing_support::pickListItem(form->getList(), 1);
    EXPECT_TRUE(contains(soundsPlayed(), RES_SOUND_TOPPING));
    tap(find("Btn_Next"));
    seconds(1);
    ASSERT_TRUE(testing_support::waitForListTaps(form->getList()));
    testing_support::pickListItem(form->getList(), 2);
    EXPECT_TRUE(contains(soundsPlayed(), RES_SOUND_STEP_DONE));
    const PizzaData job = Player::getInstance()->pizza;
    EXPECT_EQ(job.topping1, 1);
    EXPECT_EQ(job.topping2, 1);
    EXPECT_EQ(job.topping3, 2);
    shot("pizza_sauce_5_done");
    tap(find("Btn_Next"));
    seconds(2);
    EXPECT_EQ(cafe->getCurrentForm(), WINDOW_ID_PIZZA_BAKE);
    EXPECT_EQ(Player::getInstance()->pizza.topping3, 2);  // the bake station reads the same job
}

TEST_F(MakePizzaSauceFormTest, LooksFinishedAtOtherSizes) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1024, 768}}) {
        openFrame(w, h);
        ASSERT_NE(open(), nullptr);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        shot("pizza_sauce_1_start_" + size);
        grabBrush();
        dip(120);
        paintUntil(0.45f, 30);
        shot("pizza_sauce_2_painting_" + size);
        paintUntil(0.02f, 30);
        letGo();
        ASSERT_TRUE(testing_support::waitForListTaps(form->getList()));
        shot("pizza_sauce_3_list_" + size);
        testing_support::pickListItem(form->getList(), 1);
        shot("pizza_sauce_4_topping1_" + size);
        const engine::Rect bar = GTools::toWorldRect(form->getList()->getBar());
        EXPECT_LE(bar.getMaxX(), form->getWindowSize().width + 1) << size;
        EXPECT_LE(bar.getMaxY(), form->getWindowSize().height) << size;
        for (int layer = 12; layer <= 13; ++layer) {
            tap(find("Btn_Next"));
            seconds(1);
            ASSERT_TRUE(testing_support::waitForListTaps(form->getList()));
            testing_support::pickListItem(form->getList(), 2);
        }
        seconds(0.5f);
        shot("pizza_sauce_5_done_" + size);
    }
}

}  // namespace
