// [stations][coffee] the three coffee stations played by touches: the scoop takes beans from
// the sack and empties them into the mill once per contact, the sack empties in three scoops;
// the crank grinds only on forward turns of more than a degree and never turns back past 0; the
// drawer slides between its stops and ends the step only when let go far enough out; the brew
// station pours coffee and water, takes the lid and brews for ten seconds before Next; the
// decorating station writes the cup and the foam into the job, and a second cup does not offer
// Next again. Shots of the steps go to $SNACK_SHOTS_DIR.
#include <gtest/gtest.h>

#include <cmath>

#include "data/Player.h"
#include "engine/ui/ImageView.h"
#include "frame/UIManager.h"
#include "stations/MakeCoffeeBoilForm.h"
#include "stations/MakeCoffeeDecorateForm.h"
#include "stations/MakeCoffeeGrindForm.h"
#include "support/ListTouches.h"
#include "tests/Classes/stations/StationTouches.h"

namespace {

using engine::Vec2;
using engine::ui::ImageView;
using engine::ui::Widget;

constexpr float kCoffeePi = 3.14159265f;

class CoffeeStationsTest : public testing_support::StationPlayTest {
protected:
    // The scoop's tip over `target`: the finger holds the scoop where the tip is reached from.
    void scoopTo(MakeCoffeeGrindForm* form, const engine::Node* target) {
        Widget* scoop = form->getShovel();
        const Vec2 grip = centre(scoop);
        const Vec2 reach = GTools::toWorldPoint(scoop->getChildByName("Panel_Collision_Shovel")) -
                           GTools::toWorldPoint(scoop);
        press(grip, centre(target) - reach, 4);
    }
    // One scoop from the sack into the mill, released, and the time for the scoop to come home.
    void oneScoop(MakeCoffeeGrindForm* form) {
        scoopTo(form, Widget::seekWidgetByName(form->getRoot(), "Panel_Collision_Bag"));
        seconds(0.25f);  // the scoop takes its beans before it can pour them
        moveOn(centre(millMouth(form)), 4);
        lift(centre(millMouth(form)));
        seconds(1.4f);
    }
    static Widget* millMouth(MakeCoffeeGrindForm* form) {
        return Widget::seekWidgetByName(form->getRoot(), "Panel_Collision_Mashine");
    }
    // The finger on the crank's circle, at `degrees` clockwise from the crank's rest direction.
    static Vec2 onCrank(MakeCoffeeGrindForm* form, float degrees) {
        Widget* crank = form->getCrank();
        const Vec2 hub = GTools::toWorldPoint(crank);
        const float a = -degrees * kCoffeePi / 180;
        return hub + Vec2(std::cos(a), std::sin(a)) * 90;
    }
    // Turns the crank forward from where it points, 30 degrees a move, until the beans are gone.
    void grindAll(MakeCoffeeGrindForm* form) {
        const float from = form->getCrank()->getRotation();
        events().dispatchTouchBegan(0, onCrank(form, from));
        frame();
        for (int step = 1; step <= 130 && form->getCrank()->isTouchEnabled(); ++step) {
            events().dispatchTouchMoved(0, onCrank(form, from + 30.0f * step));
            frame();
        }
        lift(onCrank(form, from));
    }
    MakeCoffeeGrindForm* grindReady() {
        auto* form = open<MakeCoffeeGrindForm>(WINDOW_ID_COFFEE_GRIND);
        seconds(0.6f);
        for (int k = 0; k < 3; ++k) oneScoop(form);
        seconds(0.6f);
        return form;
    }
};

TEST_F(CoffeeStationsTest, ThreeScoopsEmptyTheSackIntoTheMill) {
    auto* form = open<MakeCoffeeGrindForm>(WINDOW_ID_COFFEE_GRIND);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->getShovel()->isTouchEnabled());
    seconds(0.6f);
    ASSERT_TRUE(form->getShovel()->isTouchEnabled());
    shot("coffee_grind_1_start");
    auto* bag = dynamic_cast<ImageView*>(
        Widget::seekWidgetByName(form->getRoot()->getChildByName("Panel_Content"), "Img_Part3"));
    const char* sackAfter[] = {"imgs/snacks/coffee/kafeidai_3.png",
                               "imgs/snacks/coffee/kafeidai_4.png", nullptr};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        scoopTo(form, Widget::seekWidgetByName(form->getRoot(), "Panel_Collision_Bag"));
        EXPECT_TRUE(form->isScoopLoaded());
        EXPECT_EQ(bag->isVisible(), sackAfter[k] != nullptr);
        if (sackAfter[k]) {
            EXPECT_EQ(bag->getTextureFile(), sackAfter[k]);
        }
        // Held over the mill, the scoop empties once, and it cannot take beans again until home.
        moveOn(centre(millMouth(form)), 4);
        moveTo(centre(millMouth(form)), centre(millMouth(form)) + Vec2(3, 0), 20);
        EXPECT_EQ(form->getScoopsPoured(), k + 1);
        lift(centre(millMouth(form)));
        EXPECT_TRUE(form->getMillBeans()->isVisible());
        EXPECT_EQ(form->getMillBeans()->getTextureFile(), MakeCoffeeGrindForm::imgmashinecoffee[k]);
        seconds(1.4f);
        EXPECT_FALSE(form->isScoopLoaded());
    }
    EXPECT_FALSE(form->getShovel()->isTouchEnabled());
    seconds(0.6f);
    EXPECT_TRUE(form->getCrank()->isTouchEnabled());
    EXPECT_NEAR(form->getRoot()
                    ->getChildByName("Panel_Content")
                    ->getChildByName("Panel_Mashine")
                    ->getPositionX(),
                480, 1);
    shot("coffee_grind_2_mill_ready");
}

TEST_F(CoffeeStationsTest, OnlyForwardTurnsOfMoreThanADegreeGrind) {
    auto* form = grindReady();
    ASSERT_EQ(form->getScoopsPoured(), 3);
    ASSERT_TRUE(form->getCrank()->isTouchEnabled());
    struct Case {
        float from, finger, rotation;
        bool grinds;
    };
    const Case cases[] = {
        {0, 30, 30, true},    // forward
        {30, 31, 31, false},  // a degree is not enough
        {31, 10, 10, false},  // backward turns the crank back
        {10, -40, 0, false},  // never below nought
        {90, 135, 135, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        form->getCrank()->setRotation(c.from);
        const float beans = form->getMillBeans()->getScale();
        events().dispatchTouchBegan(0, onCrank(form, c.from));
        frame();
        events().dispatchTouchMoved(0, onCrank(form, c.finger));
        frame();
        lift(onCrank(form, c.finger));
        EXPECT_NEAR(form->getCrank()->getRotation(), c.rotation, 0.01f);
        if (c.grinds) {
            EXPECT_NEAR(form->getMillBeans()->getScale(),
                        beans - (c.rotation - c.from) * 0.1f / 360, 1e-4f);
        } else {
            EXPECT_FLOAT_EQ(form->getMillBeans()->getScale(), beans);
        }
    }
    soundsPlayed();
    grindAll(form);
    EXPECT_LE(form->getMillBeans()->getScale(), 0);
    EXPECT_FALSE(form->getCrank()->isTouchEnabled());
    EXPECT_TRUE(form->getBox()->isTouchEnabled());
    EXPECT_TRUE(played(soundsPlayed(), 204));
    // The grounds are in the drawer now.
    auto* inside = dynamic_cast<ImageView*>(form->getBox()->getChildByName("Img_Box"));
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->getTextureFile(), "imgs/snacks/coffee/modouji_chouti.png");
}

TEST_F(CoffeeStationsTest, TheDrawerSlidesBetweenItsStopsAndEndsTheStepFarEnoughOut) {
    auto* form = grindReady();
    grindAll(form);
    Widget* box = form->getBox();
    ASSERT_TRUE(box->isTouchEnabled());
    engine::Node* space = box->getParent();
    const auto world = [space, box](float x) {
        return space->convertToWorldSpace({x, box->getPositionY()});
    };
    struct Case {
        float finger, x;
    };
    // Within the stops the drawer follows the finger; beyond them it stays.
    press(centre(box), world(300), 4);
    EXPECT_NEAR(box->getPositionX(), 300, 0.5f);
    for (const Case c : {Case{470, 300}, Case{450, 450}, Case{200, 450}, Case{399, 399}}) {
        moveOn(world(c.finger), 1);
        EXPECT_NEAR(box->getPositionX(), c.x, 0.5f) << c.finger;
    }
    lift(world(399));
    EXPECT_NEAR(box->getPositionX(), 399, 0.5f);  // let go short of the mark it stays
    EXPECT_TRUE(box->isTouchEnabled());
    EXPECT_FALSE(nextShown());
    seconds(2.1f);
    EXPECT_TRUE(guide->isShowing());  // and the hint comes back
    soundsPlayed();
    drag(centre(box), world(420), 4);
    EXPECT_FALSE(box->isTouchEnabled());
    EXPECT_TRUE(nextShown());
    EXPECT_TRUE(played(soundsPlayed(), 64));
    shot("coffee_grind_3_drawer_out");
}

TEST_F(CoffeeStationsTest, BrewingPoursCoffeeAndWaterThenTheLidThenTenSeconds) {
    auto* form = open<MakeCoffeeBoilForm>(WINDOW_ID_COFFEE_BOIL);
    ASSERT_NE(form, nullptr);
    seconds(0.6f);
    shot("coffee_boil_1_start");
    // Let go away from the machine: the tin glides home and waits half a second.
    const Vec2 home = GTools::toWorldPoint(form->getTin());
    drag(centre(form->getTin()), centre(form->getTin()) + Vec2(0, 150));
    seconds(0.25f);
    EXPECT_NEAR(GTools::toWorldPoint(form->getTin()).y, home.y, 0.5f);
    EXPECT_FALSE(form->getTin()->isTouchEnabled());
    seconds(0.3f);
    struct Step {
        Widget* tool;
        float settle;
        int stage;
    };
    drag(GTools::toWorldPoint(form->getTin()), centre(form->getTank()));
    EXPECT_EQ(form->getStage(), MakeCoffeeBoilForm::kAddWater);
    seconds(3);
    shot("coffee_boil_2_coffee");
    EXPECT_TRUE(played(soundsPlayed(), 206));
    seconds(5);
    ASSERT_TRUE(form->getJug()->isTouchEnabled());
    drag(GTools::toWorldPoint(form->getJug()), centre(form->getTank()));
    EXPECT_EQ(form->getStage(), MakeCoffeeBoilForm::kPutLid);
    seconds(3);
    shot("coffee_boil_3_water");
    seconds(5);
    ASSERT_TRUE(form->getLid()->isTouchEnabled());
    EXPECT_FALSE(form->getSwitch()->isTouchEnabled());
    drag(GTools::toWorldPoint(form->getLid()), centre(form->getTank()));
    EXPECT_EQ(form->getStage(), MakeCoffeeBoilForm::kLidOn);
    EXPECT_TRUE(played(soundsPlayed(), 207));
    ASSERT_TRUE(form->getSwitch()->isTouchEnabled());
    tap(form->getSwitch());
    seconds(5);
    shot("coffee_boil_4_brewing");
    EXPECT_FALSE(nextShown());
    seconds(6.1f);
    EXPECT_TRUE(nextShown());
    EXPECT_TRUE(form->getSwitch()->isVisible());
    shot("coffee_boil_5_done");
}

// The jug pours for 4.5 s, turns back (0.5 s), settles (0.1 s), goes home (0.5 s), waits (0.5 s)
// and leaves (0.5 s); the lid then glides in (0.5 s): the lid takes a finger 7.1 s after the pour
// began, and the jug turns back only once on the way.
TEST_F(CoffeeStationsTest, TheLidIsReadySevenSecondsAndATenthAfterTheWaterStartsPouring) {
    auto* form = open<MakeCoffeeBoilForm>(WINDOW_ID_COFFEE_BOIL);
    ASSERT_NE(form, nullptr);
    seconds(0.6f);
    drag(GTools::toWorldPoint(form->getTin()), centre(form->getTank()));
    seconds(8);
    ASSERT_TRUE(form->getJug()->isTouchEnabled());
    press(GTools::toWorldPoint(form->getJug()), centre(form->getTank()));
    ASSERT_EQ(form->getStage(), MakeCoffeeBoilForm::kPutLid);
    lift(centre(form->getTank()));
    seconds(6.9f);
    EXPECT_FALSE(form->getLid()->isTouchEnabled());
    seconds(0.3f);
    EXPECT_TRUE(form->getLid()->isTouchEnabled());
}

// A pourer tipped about its spout is held by its middle again when it stands up to go home:
// its picture does not jump on the way (from frame to frame it moves no more than its glide).
TEST_F(CoffeeStationsTest, ThePourersStandUpAndGoHomeWithoutAJump) {
    auto* form = open<MakeCoffeeBoilForm>(WINDOW_ID_COFFEE_BOIL);
    ASSERT_NE(form, nullptr);
    seconds(0.6f);
    struct Pour {
        Widget* tool;
        Widget* onceTaken;  // the next tool, which takes a finger once this one has gone
    };
    for (const Pour& pour :
         {Pour{form->getTin(), form->getJug()}, Pour{form->getJug(), form->getLid()}}) {
        ASSERT_TRUE(pour.tool->isTouchEnabled());
        drag(GTools::toWorldPoint(pour.tool), centre(form->getTank()));
        engine::Vec2 was = centre(pour.tool);
        engine::Vec2 anchor = pour.tool->getAnchorPoint();
        bool reanchored = false;
        for (int i = 0; i < 60 * 10 && !pour.onceTaken->isTouchEnabled(); ++i) {
            frame();
            const engine::Vec2 now = centre(pour.tool);
            if (pour.tool->getAnchorPoint() != anchor) {
                reanchored = true;
                anchor = pour.tool->getAnchorPoint();
                EXPECT_LT(now.distance(was), 20) << pour.tool->getName();
            }
            was = now;
        }
        EXPECT_TRUE(reanchored);
        EXPECT_EQ(pour.tool->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    }
}

TEST_F(CoffeeStationsTest, TheCupAndTheFoamGoIntoTheJob) {
    auto* form = open<MakeCoffeeDecorateForm>(WINDOW_ID_COFFEE_DECORATE);
    ASSERT_NE(form, nullptr);
    seconds(3);
    shot("coffee_decorate_1_cups");
    pickItem(form->getList(), 2);
    EXPECT_EQ(Player::getInstance()->coffee.cup, 2);
    EXPECT_TRUE(nextShown());
    // A second cup before Next changes the cup and does not offer Next again.
    find("Btn_Next")->setVisible(false);
    pickItem(form->getList(), 1);
    EXPECT_EQ(Player::getInstance()->coffee.cup, 1);
    EXPECT_EQ(form->getCupPicture()->getTextureFile(), "imgs/deco/coffee/cup/cream.png");
    EXPECT_FALSE(nextShown());
    pickItem(form->getList(), 2);
    EXPECT_EQ(form->getCupPicture()->getTextureFile(), "imgs/deco/coffee/cup/mint.png");
    menu->onGameNextCallback();
    EXPECT_EQ(form->getStep(), MakeCoffeeDecorateForm::kPourCoffee);
    seconds(2.1f);
    ASSERT_TRUE(form->getPot()->isTouchEnabled());
    const Vec2 reach =
        GTools::toWorldPoint(form->getPot()->getChildByName("Panel_Collision_Coffee")) -
        GTools::toWorldPoint(form->getPot());
    press(GTools::toWorldPoint(form->getPot()), centre(form->getCupTarget()) - reach);
    EXPECT_EQ(form->getStep(), MakeCoffeeDecorateForm::kChooseFoam);
    lift(centre(form->getCupTarget()));
    seconds(3);
    shot("coffee_decorate_2_pouring");
    seconds(8);
    EXPECT_EQ(form->getCoffeeInCup()->getTextureFile(), MakeCoffeeDecorateForm::imgcupcoffee[2]);
    pickItem(form->getList(), 2);
    EXPECT_EQ(Player::getInstance()->coffee.flower, 2);
    EXPECT_EQ(Player::getInstance()->coffee.cup, 2);
    EXPECT_EQ(form->getFoam()->getTextureFile(), "imgs/deco/coffee/foam/leaf.png");
    shot("coffee_decorate_3_foam");
    menu->onGameNextCallback();
    seconds(2.1f);
    ASSERT_TRUE(form->getMilk()->isTouchEnabled());
    const Vec2 milkReach =
        GTools::toWorldPoint(form->getMilk()->getChildByName("Panel_Collision_Milk")) -
        GTools::toWorldPoint(form->getMilk());
    drag(GTools::toWorldPoint(form->getMilk()), centre(form->getCupTarget()) - milkReach);
    EXPECT_EQ(form->getStep(), MakeCoffeeDecorateForm::kDone);
    seconds(4.5f);
    // Only the cup and the foam are left.
    EXPECT_FALSE(form->getCoffeeInCup()->isVisible());
    EXPECT_EQ(form->getFoam()->getOpacity(), 255);
    shot("coffee_decorate_4_milk");
    seconds(3.5f);
    EXPECT_NE(UIManager::instance()->findForm(WINDOW_ID_WELLDONE), nullptr);
}

}  // namespace
