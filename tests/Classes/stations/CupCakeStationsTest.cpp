// [stations][cupcake] the three cupcake stations played by touches: the batter's mixing runs only
// while the whisk is in the bowl and goes on from the frame where it stopped, never from the
// beginning (taking the whisk out, letting the mixer go); the bowl emptied into the cup; the cup
// into the oven, the switch and no hint from then on; a cream picked into the job, Next only
// after the first pick. Shots of the steps go to $SNACK_SHOTS_DIR.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/Player.h"
#include "engine/ui/ImageView.h"
#include "frame/UIManager.h"
#include "stations/MakeCupCakeBakeForm.h"
#include "stations/MakeCupCakeDecorateForm.h"
#include "stations/MakeCupCakeStirForm.h"
#include "support/GuideTouches.h"
#include "support/ListTouches.h"
#include "tests/Classes/stations/StationTouches.h"

namespace {

using engine::Vec2;

class CupCakeStationsTest : public testing_support::StationPlayTest {
protected:
    // Where the finger holds the mixer so that its whisk is at `whiskAt`.
    static Vec2 mixerFor(const MakeCupCakeStirForm* form, Vec2 whiskAt) {
        return whiskAt + (centre(form->getMixer()) - centre(form->getWhisk()));
    }
    static int batterFrame(const MakeCupCakeStirForm* form) {
        return form->getBatter()->getCurrentFrame();
    }
    // The whisk held in the bowl until the batter is mixed, then the bowl over the cup.
    static void mixAndPour(MakeCupCakeStirForm* form) {
        const Vec2 grip = centre(form->getMixer());
        press(grip, mixerFor(form, centre(form->getBowlCatch())));
        seconds(3.2f);
        lift(finger);
        seconds(2.6f + 1.0f);
        drag(centre(form->getBowl()), centre(form->getCupCatch()));
        seconds(2.5f);
    }
};

TEST_F(CupCakeStationsTest, BatterPausesOutOfTheBowlAndNeverRestarts) {
    auto* form = open<MakeCupCakeStirForm>(WINDOW_ID_CUPCAKE_STIR);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->getBatter(), nullptr);
    seconds(1.1f);
    shot("cupcake_stir_1_start");
    ASSERT_TRUE(form->getMixer()->isTouchEnabled());
    EXPECT_FALSE(form->getBowl()->isTouchEnabled());
    soundsPlayed();
    const Vec2 inBowl = mixerFor(form, centre(form->getBowlCatch()));
    press(centre(form->getMixer()), inBowl);
    EXPECT_TRUE(form->isMixingStarted());
    EXPECT_TRUE(form->isMixingRunning());
    EXPECT_TRUE(form->isWhirring());
    EXPECT_TRUE(played(soundsPlayed(), 226));
    seconds(1);  // held still in the bowl, it goes on mixing
    shot("cupcake_stir_2_mixing");
    const int before = batterFrame(form);
    EXPECT_GT(before, 30);
    // Out of the bowl: the batter and the whirr stop where they are.
    moveOn(inBowl + Vec2{0, 260});
    EXPECT_FALSE(form->isMixingRunning());
    EXPECT_FALSE(form->isWhirring());
    EXPECT_FALSE(form->getBatter()->isPlaying());
    const int paused = batterFrame(form);
    seconds(1);
    EXPECT_EQ(batterFrame(form), paused);
    // Back in: on from the same frame, not from the start of the mixing.
    soundsPlayed();
    moveOn(inBowl);
    EXPECT_TRUE(form->isMixingRunning());
    EXPECT_TRUE(played(soundsPlayed(), 226));
    EXPECT_GE(batterFrame(form), paused);
    EXPECT_LE(batterFrame(form), paused + 12);
    seconds(0.5f);
    // Let go over the bowl: paused all the same.
    lift(finger);
    EXPECT_FALSE(form->isMixingRunning());
    EXPECT_FALSE(form->isWhirring());
    EXPECT_FALSE(form->getBatter()->isPlaying());
    const int released = batterFrame(form);
    EXPECT_GT(released, paused);
    seconds(0.6f);
    press(centre(form->getMixer()), inBowl);
    EXPECT_GE(batterFrame(form), released);
    EXPECT_LE(batterFrame(form), released + 12);
    EXPECT_EQ(form->getStage(), MakeCupCakeStirForm::kStirring);
    seconds(2);
    EXPECT_EQ(form->getStage(), MakeCupCakeStirForm::kPouring);
    EXPECT_FALSE(form->getMixer()->isTouchEnabled());
    lift(finger);
    seconds(2.6f);
    ASSERT_TRUE(form->getBowl()->isTouchEnabled());
    shot("cupcake_stir_3_mixed");
    soundsPlayed();
    press(centre(form->getBowl()), centre(form->getCupCatch()));
    EXPECT_TRUE(form->isPouring());
    EXPECT_FALSE(form->getBowl()->isTouchEnabled());
    lift(finger);
    seconds(1.2f);
    EXPECT_TRUE(played(soundsPlayed(), 227));
    shot("cupcake_stir_4_pouring");
    EXPECT_FALSE(nextShown());
    seconds(1.2f);
    EXPECT_TRUE(played(soundsPlayed(), 64));
    EXPECT_TRUE(nextShown());
    shot("cupcake_stir_5_done");
}

// A newcomer who copies the hand and nothing else: one roll of the hand mixes the batter (its
// whisk swings through the bowl, not its handle), one slide empties the bowl into the cup.
TEST_F(CupCakeStationsTest, TheHandsRollMixesAndItsSlidePours) {
    using Kind = GuideGesture::Kind;
    auto* form = open<MakeCupCakeStirForm>(WINDOW_ID_CUPCAKE_STIR);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(testing_support::waitForHint());
    ASSERT_EQ(testing_support::shownHint().kind, Kind::Roll);
    testing_support::followHint();
    EXPECT_EQ(form->getStage(), MakeCupCakeStirForm::kPouring);
    ASSERT_TRUE(testing_support::waitForHint());
    ASSERT_EQ(testing_support::shownHint().kind, Kind::Track);
    testing_support::followHint();
    seconds(4);
    EXPECT_TRUE(nextShown());
}

TEST_F(CupCakeStationsTest, OvenBakesTheCupAndGivesNoHintOnceSwitchedOn) {
    auto* form = open<MakeCupCakeBakeForm>(WINDOW_ID_CUPCAKE_BAKE);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->getOvenCup()->isVisible());
    EXPECT_EQ(form->batterPicture(false)->getTextureFile(), MakeCupCakeBakeForm::imgcake[0]);
    seconds(2.6f);
    EXPECT_TRUE(guide->isShowing());
    shot("cupcake_bake_1_start");
    soundsPlayed();
    drag(centre(form->getCup()), centre(form->getOvenCatch()));
    EXPECT_FALSE(form->getCup()->isVisible());
    EXPECT_TRUE(form->getOvenCup()->isVisible());
    EXPECT_TRUE(played(soundsPlayed(), 212));
    ASSERT_TRUE(form->getSwitch()->isTouchEnabled());
    seconds(0.6f);
    shot("cupcake_bake_2_in_the_oven");
    tap(form->getSwitch());
    EXPECT_TRUE(form->isBaking());
    EXPECT_FALSE(guide->isShowing());
    EXPECT_FALSE(form->getSwitch()->isTouchEnabled());
    seconds(6.1f);
    EXPECT_EQ(form->batterPicture(true)->getTextureFile(), MakeCupCakeBakeForm::imgcake[1]);
    EXPECT_EQ(form->batterPicture(false)->getTextureFile(), MakeCupCakeBakeForm::imgcake[1]);
    shot("cupcake_bake_3_baking");
    EXPECT_FALSE(guide->isShowing());
    EXPECT_FALSE(nextShown());
    seconds(2.1f);
    EXPECT_FALSE(form->getOvenTimer().isBaking());
    EXPECT_FALSE(guide->isShowing());
    EXPECT_TRUE(nextShown());
    shot("cupcake_bake_4_done");
}

TEST_F(CupCakeStationsTest, CreamsGoIntoTheJobAndNextOnlyAfterTheFirstPick) {
    auto* form = open<MakeCupCakeDecorateForm>(WINDOW_ID_CUPCAKE_DECORATE);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Player::getInstance()->cupcake.cream, 1);
    EXPECT_FALSE(form->getCream()->isVisible());
    seconds(3);
    EXPECT_FALSE(nextShown());
    shot("cupcake_decorate_1_start");
    ASSERT_TRUE(testing_support::waitForListTaps(form->getList()));
    soundsPlayed();
    pickItem(form->getList(), 2);
    // The cream goes on with the tap's own click and no other sound.
    EXPECT_EQ(soundsPlayed(), std::vector<int>{RES_SOUND_BUTTON});
    EXPECT_EQ(Player::getInstance()->cupcake.cream, 2);
    EXPECT_TRUE(form->getCream()->isVisible());
    EXPECT_EQ(form->getCream()->getTextureFile(), "imgs/deco/cupcake/cream/strawberry.png");
    EXPECT_TRUE(nextShown());
    pickItem(form->getList(), 1);
    EXPECT_EQ(Player::getInstance()->cupcake.cream, 1);
    EXPECT_EQ(form->getCream()->getTextureFile(), "imgs/deco/cupcake/cream/vanilla.png");
    shot("cupcake_decorate_2_cream");
    menu->onGameNextCallback();
    EXPECT_NE(UIManager::instance()->findForm(WINDOW_ID_WELLDONE), nullptr);
    shot("cupcake_decorate_3_done");
}

// The three stations at the other window sizes, each step in turn.
TEST_F(CupCakeStationsTest, LooksFinishedAtOtherSizes) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1024, 768}}) {
        openFrame(w, h);
        const std::string size = "_" + std::to_string(w) + "x" + std::to_string(h);
        auto* stir = openStation<MakeCupCakeStirForm>(WINDOW_ID_CUPCAKE_STIR);
        ASSERT_NE(stir, nullptr);
        seconds(1.1f);
        shot("cupcake_stir_1_start" + size);
        mixAndPour(stir);
        EXPECT_TRUE(nextShown()) << size;
        // Everything the player works with lies inside the window.
        for (const engine::Node* part : {stir->getBowl(), stir->getCup()}) {
            const engine::Rect r = GTools::toWorldRect(part);
            EXPECT_GE(r.getMinX(), 0) << size;
            EXPECT_LE(r.getMaxX(), stir->getWindowSize().width) << size;
        }
        shot("cupcake_stir_5_done" + size);
        auto* bake = openStation<MakeCupCakeBakeForm>(WINDOW_ID_CUPCAKE_BAKE);
        ASSERT_NE(bake, nullptr);
        drag(centre(bake->getCup()), centre(bake->getOvenCatch()));
        tap(bake->getSwitch());
        seconds(6.1f);
        shot("cupcake_bake_3_baking" + size);
        auto* decorate = openStation<MakeCupCakeDecorateForm>(WINDOW_ID_CUPCAKE_DECORATE);
        ASSERT_NE(decorate, nullptr);
        seconds(3);
        pickItem(decorate->getList(), 2);
        shot("cupcake_decorate_2_cream" + size);
    }
}

}  // namespace
