// [stations][MakePizzaBakeForm] the pizza bake station by touches in the café: the shaker comes
// in and takes a tap after 1.5 s, the cheese falls, the pizza is dragged into the oven (taken on
// the move that crosses the oven, not at the release), the switch starts the oven timer, the
// marker changes its face at the marks, and the well-done pop-up serves the pizza in the hall.
// Shots of every step go to $SNACK_SHOTS_DIR.
#include "stations/MakePizzaBakeForm.h"

#include <gtest/gtest.h>

#include "data/Player.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "frame/Notifications.h"
#include "frame/UIGuideForm.h"
#include "frame/UIManager.h"
#include "stations/PizzaItem.h"
#include "support/StationFixture.h"

namespace {

using engine::ui::Widget;
using testing_support::worldCentre;

class MakePizzaBakeFormTest : public testing_support::StationTest {
protected:
    MakePizzaBakeForm* open() {
        form = openStation<MakePizzaBakeForm>(WINDOW_ID_PIZZA_BAKE, [] {
            Player::getInstance()->snackType = 5;
            Player::getInstance()->pizza = {2, 1, 3};
        });
        return form;
    }
    // The station's own widgets: the oven's parts, or the pieces on the desk (the pizza views
    // hold widgets of the same names, such as "Panel_Cheese").
    Widget* part(const char* name) const {
        engine::Node* content = form->getRoot()->getChildByName("Panel_Content");
        if (auto* top = dynamic_cast<Widget*>(content->getChildByName(name))) return top;
        if (Widget* inOven =
                Form::getChildWidgetByName(content->getChildByName("Panel_Mashine"), name))
            return inOven;
        return Form::getChildWidgetByName(form, name);
    }
    bool shown(const char* name) const { return part(name) && part(name)->isVisible(); }
    UIGuideForm* overlay() const {
        return dynamic_cast<UIGuideForm*>(UIManager::instance()->findForm(WINDOW_ID_GUIDE));
    }
    // From the tap on the shaker to the pizza ready to be moved.
    void addCheese() {
        seconds(1.5f);
        tap(part("Panel_Cheese"));
        seconds(7.2f);
    }
    void putInOven() {
        drag(part("Panel_Pizza"), worldCentre(part("Panel_Collision")));
        seconds(0.6f);
    }
    MakePizzaBakeForm* form = nullptr;
};

TEST_F(MakePizzaBakeFormTest, StartsWithTheShakerComingInAndTheOvenEmpty) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(form->getGuideState(), 1);
    EXPECT_TRUE(shown("Img_Part5"));
    EXPECT_FALSE(shown("Img_Part9"));
    EXPECT_FALSE(shown("Img_Part10"));
    EXPECT_FALSE(shown("Panel_Pizza_0"));
    EXPECT_FALSE(part("Panel_Pizza")->isTouchEnabled());
    EXPECT_FALSE(part("Panel_Cheese")->isTouchEnabled());
    EXPECT_EQ(form->getOvenTimer().getFace(), 0);
    EXPECT_FLOAT_EQ(form->getOvenTimer().getMarker()->getPositionX(), 0);
    // Both pizzas wear the job's toppings; only the one in the oven has its cheese yet.
    EXPECT_EQ(form->getPlatePizza()->getItem().topping1, 2);
    EXPECT_EQ(form->getOvenPizza()->getItem().topping3, 3);
    EXPECT_FALSE(form->getPlatePizza()->getIsCoverCheese());
    EXPECT_TRUE(form->getOvenPizza()->getIsCoverCheese());
    EXPECT_FLOAT_EQ(part("Panel_Pizza_0")->getScaleX(), MakePizzaBakeForm::kPizzaOvenScale);
    seconds(1.5f);
    EXPECT_TRUE(part("Panel_Cheese")->isTouchEnabled());
    EXPECT_FALSE(overlay()->isShowing());
    seconds(2.1f);  // 2 s after the shaker is ready, a still player is shown the tap
    EXPECT_TRUE(overlay()->isShowing());
    shot("pizza_bake_1_start");
}

TEST_F(MakePizzaBakeFormTest, TheCheeseFallsThenThePizzaMayMove) {
    ASSERT_NE(open(), nullptr);
    seconds(1.5f);
    soundsPlayed();
    tap(part("Panel_Cheese"));
    EXPECT_FALSE(overlay()->isShowing());
    EXPECT_FALSE(part("Panel_Cheese")->isTouchEnabled());
    seconds(2.5f);
    EXPECT_TRUE(form->getPlatePizza()->getIsCoverCheese());
    EXPECT_TRUE(part("Panel_Cheese")->getChildByName("Particle_1")->isVisible());
    shot("pizza_bake_2_cheese");
    const std::vector<int> sounds = soundsPlayed();
    EXPECT_TRUE(contains(sounds, RES_SOUND_BUTTON));
    EXPECT_TRUE(contains(sounds, RES_SOUND_SHAKER));
    EXPECT_FALSE(part("Panel_Pizza")->isTouchEnabled());
    seconds(4.7f);
    EXPECT_FALSE(part("Panel_Cheese")->getChildByName("Particle_1")->isVisible());
    EXPECT_TRUE(part("Panel_Pizza")->isTouchEnabled());
    EXPECT_EQ(form->getGuideState(), 2);
    EXPECT_GT(part("Panel_Cheese")->getPositionX(), form->getWindowSize().width);
}

TEST_F(MakePizzaBakeFormTest, APizzaLetGoOutsideTheOvenGoesBackToItsPlate) {
    ASSERT_NE(open(), nullptr);
    addCheese();
    Widget* pizza = part("Panel_Pizza");
    const engine::Vec2 home = pizza->getPosition();
    const engine::Vec2 aside = worldCentre(pizza) + engine::Vec2(-40, 120);
    drag(pizza, aside, 5, false);
    EXPECT_FALSE(shown("Img_Part0"));  // lifted off its plate
    engine::Director::instance().getEventDispatcher().dispatchTouchEnded(0, aside);
    seconds(0.25f);
    EXPECT_FLOAT_EQ(pizza->getPositionX(), home.x);
    EXPECT_FLOAT_EQ(pizza->getPositionY(), home.y);
    EXPECT_TRUE(shown("Img_Part0"));
    EXPECT_FALSE(form->isPizzaInOven());
    seconds(1.9f);
    EXPECT_FALSE(overlay()->isShowing());
    seconds(0.2f);  // 0.2 s home, then the guide's 2 s
    EXPECT_TRUE(overlay()->isShowing());
}

TEST_F(MakePizzaBakeFormTest, APizzaCrossingTheOvenIsTakenOnThatMove) {
    ASSERT_NE(open(), nullptr);
    addCheese();
    soundsPlayed();
    Widget* pizza = part("Panel_Pizza");
    const engine::Vec2 beyond = worldCentre(part("Panel_Collision")) + engine::Vec2(-120, 0);
    drag(pizza, beyond, 12, false);  // the finger is still down, past the oven
    EXPECT_TRUE(form->isPizzaInOven());
    EXPECT_FALSE(pizza->isVisible());
    EXPECT_FALSE(pizza->isTouchEnabled());
    EXPECT_TRUE(shown("Panel_Pizza_0"));
    EXPECT_FALSE(shown("Img_Part5"));
    EXPECT_TRUE(shown("Img_Part9"));
    EXPECT_TRUE(part("Img_Part8_0")->isTouchEnabled());
    EXPECT_EQ(form->getGuideState(), 3);
    engine::Director::instance().getEventDispatcher().dispatchTouchEnded(0, beyond);
    seconds(0.6f);
    EXPECT_EQ(soundsPlayed(),
              (std::vector<int>{RES_SOUND_BUTTON, RES_SOUND_OVEN_DOOR, RES_SOUND_ITEM_DONE}));
    shot("pizza_bake_3_in_oven");
}

// The bake ends a random 3 to 8 s after the first mark; when that is past the second mark
// (5 s later) the marker shows the third face. Seeds are tried until both cases are seen.
TEST_F(MakePizzaBakeFormTest, TheOvenBakesAndTheWellDoneServesThePizza) {
    bool sawSecondFace = false, sawFirstFace = false;
    for (long seed = 1; seed < 40 && !(sawSecondFace && sawFirstFace); ++seed) {
        ASSERT_NE(open(), nullptr);
        addCheese();
        putInOven();
        engine::Random::seed(seed);
        soundsPlayed();
        tap(part("Img_Part8_0"));
        EXPECT_TRUE(shown("Img_Part8"));
        EXPECT_TRUE(shown("Img_Part10"));
        EXPECT_FALSE(part("Img_Part8_0")->isTouchEnabled());
        EXPECT_TRUE(form->getOvenTimer().isBaking());
        const std::vector<int> sounds = soundsPlayed();
        EXPECT_TRUE(contains(sounds, RES_SOUND_SWITCH));
        EXPECT_TRUE(contains(sounds, RES_SOUND_OVEN));
        seconds(6.1f);  // 60 points to the first mark at 10 a second
        EXPECT_EQ(form->getOvenTimer().getFace(), 1);
        EXPECT_TRUE(form->getOvenPizza()->getIsBaked());
        EXPECT_FALSE(form->getOvenPizza()->getIsCoverCheese());
        if (seed == 1) shot("pizza_bake_4_baking");
        int waited = 0;
        while (form->getOvenTimer().isBaking() && waited < 10 * 60) {
            frame();
            ++waited;
        }
        ASSERT_FALSE(form->getOvenTimer().isBaking());
        EXPECT_GE(waited, 3 * 60 - 10);
        EXPECT_LE(waited, 8 * 60 + 10);
        const bool pastSecond = waited > 5 * 60 + 5;
        EXPECT_EQ(form->getOvenTimer().getFace(), pastSecond ? 2 : 1);
        (pastSecond ? sawSecondFace : sawFirstFace) = true;
        EXPECT_FALSE(shown("Img_Part10"));
        EXPECT_FALSE(shown("Img_Part8"));
        EXPECT_TRUE(contains(soundsPlayed(), RES_SOUND_STEP_DONE));
        ASSERT_NE(UIManager::instance()->findForm(WINDOW_ID_WELLDONE), nullptr);
        if (!sawFirstFace || !sawSecondFace) {
            engine::Director::instance().reset();
            continue;
        }
        seconds(1.1f);
        shot("pizza_bake_5_welldone");
        EXPECT_EQ(closeWellDoneCountingServed(), 1);
        EXPECT_EQ(cafe->getCurrentForm(), WINDOW_ID_HALL);
    }
    EXPECT_TRUE(sawFirstFace);
    EXPECT_TRUE(sawSecondFace);
}

// The station at the other window sizes, each step in turn.
TEST_F(MakePizzaBakeFormTest, LooksFinishedAtOtherSizes) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1024, 768}}) {
        openFrame(w, h);
        ASSERT_NE(open(), nullptr);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        seconds(1.5f);
        shot("pizza_bake_1_start_" + size);
        tap(part("Panel_Cheese"));
        seconds(3);
        shot("pizza_bake_2_cheese_" + size);
        seconds(4.2f);
        putInOven();
        shot("pizza_bake_3_in_oven_" + size);
        tap(part("Img_Part8_0"));
        seconds(6.2f);
        shot("pizza_bake_4_baking_" + size);
        // Everything the player works with lies inside the window.
        for (const char* name : {"Panel_Mashine", "Img_Part8_0", "Panel_Time"}) {
            const engine::Rect r = GTools::toWorldRect(part(name));
            EXPECT_GE(r.getMinX(), 0) << name << " " << size;
            EXPECT_LE(r.getMaxX(), form->getWindowSize().width) << name << " " << size;
            EXPECT_LE(r.getMaxY(), form->getWindowSize().height) << name << " " << size;
        }
        seconds(9);  // the longest bake wait
        shot("pizza_bake_5_welldone_" + size);
    }
}

}  // namespace
