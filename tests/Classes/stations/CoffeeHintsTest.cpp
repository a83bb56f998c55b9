// [stations][coffee][hints] the three coffee stations played by a finger that does only what the
// guide's hand shows, as a newcomer copying it: the scoop carried from the sack to where its tip
// is over the mill's bowl, the crank taken wherever the hand's circle comes down on it and turned
// until the beans are ground, the drawer pulled; the tin, the jug and the lid into the machine and
// its button, then nothing to do while the coffee rises in the glass jug; the cup and the foam
// from the list, the pot and the milk jug poured into the cup. Shots of the hints at the phone
// and tablet sizes go to $SNACK_SHOTS_DIR.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/Player.h"
#include "engine/ui/LoadingBar.h"
#include "frame/UIManager.h"
#include "stations/MakeCoffeeBoilForm.h"
#include "stations/MakeCoffeeDecorateForm.h"
#include "stations/MakeCoffeeGrindForm.h"
#include "support/GuideTouches.h"
#include "tests/Classes/stations/StationTouches.h"

namespace {

using engine::Vec2;
using Kind = GuideGesture::Kind;
using testing_support::followHint;
using testing_support::shownHint;
using testing_support::waitForHint;

constexpr float kPi = 3.14159265f;

class CoffeeHintsTest : public testing_support::StationPlayTest {
protected:
    // Waits for the next hint, which must be of `kind`, and plays it.
    static void follow(Kind kind, float wait = 12) {
        ASSERT_TRUE(waitForHint(wait));
        ASSERT_EQ(shownHint().kind, kind);
        ASSERT_TRUE(followHint());
    }
    // The finger on the crank's round: `degrees` counter-clockwise from the right, `radius` out
    // from the hub.
    static Vec2 onRound(MakeCoffeeGrindForm* form, float degrees, float radius) {
        const float a = degrees * kPi / 180;
        return GTools::toWorldPoint(form->getCrank()) + Vec2(std::cos(a), std::sin(a)) * radius;
    }
    MakeCoffeeGrindForm* grindReadyByHints() {
        auto* form = open<MakeCoffeeGrindForm>(WINDOW_ID_COFFEE_GRIND);
        if (!form) return nullptr;
        for (int scoop = 1; scoop <= MakeCoffeeGrindForm::kScoops; ++scoop) {
            follow(Kind::Track);
            // The scoop took its beans on the way out of the sack and emptied them in the bowl.
            EXPECT_EQ(form->getScoopsPoured(), scoop);
        }
        return form;
    }
};

TEST_F(CoffeeHintsTest, TheGrindIsDoneByFollowingTheHand) {
    auto* form = grindReadyByHints();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(waitForHint());
    ASSERT_EQ(shownHint().kind, Kind::Circle);
    // Six rounds of the hand's circle are 2160 degrees; ten full turns grind the beans.
    for (int round = 0; round < 3 && form->getCrank()->isTouchEnabled(); ++round) {
        SCOPED_TRACE(round);
        follow(Kind::Circle);
    }
    EXPECT_LE(form->getMillBeans()->getScale(), 0);
    ASSERT_TRUE(form->getBox()->isTouchEnabled());
    follow(Kind::Track);
    EXPECT_TRUE(nextShown());
    EXPECT_FALSE(form->getBox()->isTouchEnabled());
}

// A finger put down anywhere on the round the crank turns in takes it (the crank then points
// at the finger); outside the round it does not.
TEST_F(CoffeeHintsTest, TheCrankIsTakenAnywhereOnItsRound) {
    auto* form = grindReadyByHints();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(waitForHint());  // the mill has come to the middle: the crank's circle
    ASSERT_TRUE(form->getCrank()->isTouchEnabled());
    struct Case {
        float degrees, radius;
        bool takes;
    };
    const Case cases[] = {
        {0, 100, true},    // on the arm
        {180, 100, true},  // where the hand's circle begins, across from the arm
        {90, 100, true},   {270, 100, true}, {135, 60, true}, {45, 150, true},  // out by the knob
        {180, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.degrees) + " " + std::to_string(c.radius));
        // The crank has turned before, so it can swing back to the finger.
        form->getCrank()->setRotation(720);
        press(onRound(form, c.degrees, c.radius), onRound(form, c.degrees - 15, c.radius), 1);
        for (int step = 2; step <= 4; ++step)
            moveOn(onRound(form, c.degrees - 15 * step, c.radius), 1);
        lift(finger);
        const float turned = std::fmod(form->getCrank()->getRotation(), 360.0f);
        if (c.takes) {
            EXPECT_NEAR(turned, std::fmod(720 - (c.degrees - 60), 360.0f), 0.5f);
        } else {
            EXPECT_FLOAT_EQ(form->getCrank()->getRotation(), 720);
        }
    }
}

TEST_F(CoffeeHintsTest, TheBrewIsDoneByFollowingTheHandThenTheJugFills) {
    auto* form = open<MakeCoffeeBoilForm>(WINDOW_ID_COFFEE_BOIL);
    ASSERT_NE(form, nullptr);
    follow(Kind::Track);
    EXPECT_EQ(form->getStage(), MakeCoffeeBoilForm::kAddWater);
    follow(Kind::Track);
    EXPECT_EQ(form->getStage(), MakeCoffeeBoilForm::kPutLid);
    follow(Kind::Track);
    EXPECT_EQ(form->getStage(), MakeCoffeeBoilForm::kLidOn);
    follow(Kind::Click);
    ASSERT_NE(form->getBrewedCoffee(), nullptr);
    EXPECT_FLOAT_EQ(form->getBrewedCoffee()->getPercent(), 0);
    // While it brews there is nothing to do and no hint; the coffee rises in the glass jug.
    // (The button blinks for a second before the machine starts.)
    float before = 0;
    for (int second = 1; second <= 10; ++second) {
        seconds(1);
        SCOPED_TRACE(second);
        EXPECT_EQ(shownHint().kind, Kind::None);
        EXPECT_FALSE(nextShown());
        if (second >= 2) {
            EXPECT_GT(form->getBrewedCoffee()->getPercent(), before);
        }
        before = form->getBrewedCoffee()->getPercent();
    }
    EXPECT_NEAR(before, 90, 2);
    seconds(1.2f);
    EXPECT_TRUE(nextShown());
    EXPECT_FLOAT_EQ(form->getBrewedCoffee()->getPercent(), 100);
    ASSERT_TRUE(waitForHint(2.5f));
    EXPECT_EQ(shownHint().kind, Kind::Click);  // the hand taps Next
}

TEST_F(CoffeeHintsTest, TheCupIsMadeByFollowingTheHand) {
    auto* form = open<MakeCoffeeDecorateForm>(WINDOW_ID_COFFEE_DECORATE);
    ASSERT_NE(form, nullptr);
    Player::getInstance()->coffee.cup = 0;
    Player::getInstance()->coffee.flower = 0;
    follow(Kind::Click);  // a cup from the list
    EXPECT_GT(Player::getInstance()->coffee.cup, 0);
    follow(Kind::Click);  // Next, which acts a moment after the tap
    seconds(0.6f);
    EXPECT_EQ(form->getStep(), MakeCoffeeDecorateForm::kPourCoffee);
    follow(Kind::Track);
    EXPECT_EQ(form->getStep(), MakeCoffeeDecorateForm::kChooseFoam);
    follow(Kind::Click, 20);  // a foam, once the pot has gone and the list shows the foams
    EXPECT_GT(Player::getInstance()->coffee.flower, 0);
    follow(Kind::Click);
    seconds(0.6f);
    EXPECT_EQ(form->getStep(), MakeCoffeeDecorateForm::kPourMilk);
    follow(Kind::Track);
    EXPECT_EQ(form->getStep(), MakeCoffeeDecorateForm::kDone);
    seconds(8);
    EXPECT_NE(UIManager::instance()->findForm(WINDOW_ID_WELLDONE), nullptr);
}

// The hand on the scoop, the crank, the brewing machine and the pot, at the phone and tablet
// sizes.
TEST_F(CoffeeHintsTest, HintsLookFinishedAtEverySize) {
    for (auto [w, h] : {std::pair{960, 640}, std::pair{1920, 1080}, std::pair{2400, 1080},
                        std::pair{2048, 1536}}) {
        openFrame(w, h);
        const std::string size = "_" + std::to_string(w) + "x" + std::to_string(h);
        auto* grind = open<MakeCoffeeGrindForm>(WINDOW_ID_COFFEE_GRIND);
        ASSERT_NE(grind, nullptr);
        ASSERT_TRUE(waitForHint());
        seconds(0.5f);
        shot("coffee_hint_scoop" + size);
        for (int scoop = 0; scoop < MakeCoffeeGrindForm::kScoops; ++scoop) follow(Kind::Track);
        EXPECT_EQ(grind->getScoopsPoured(), MakeCoffeeGrindForm::kScoops) << size;
        ASSERT_TRUE(waitForHint());
        seconds(0.5f);
        shot("coffee_hint_crank" + size);
        engine::Director::instance().reset();

        openFrame(w, h);
        auto* brew = open<MakeCoffeeBoilForm>(WINDOW_ID_COFFEE_BOIL);
        ASSERT_NE(brew, nullptr);
        for (int tool = 0; tool < 3; ++tool) follow(Kind::Track);
        follow(Kind::Click);
        seconds(6);
        shot("coffee_brewing" + size);
        EXPECT_EQ(brew->getStage(), MakeCoffeeBoilForm::kLidOn) << size;
        engine::Director::instance().reset();

        openFrame(w, h);
        auto* cup = open<MakeCoffeeDecorateForm>(WINDOW_ID_COFFEE_DECORATE);
        ASSERT_NE(cup, nullptr);
        follow(Kind::Click);
        follow(Kind::Click);
        ASSERT_TRUE(waitForHint());
        seconds(0.6f);
        shot("coffee_hint_pot" + size);
        ASSERT_TRUE(followHint());
        EXPECT_EQ(cup->getStep(), MakeCoffeeDecorateForm::kChooseFoam) << size;
        engine::Director::instance().reset();
    }
}

}  // namespace
