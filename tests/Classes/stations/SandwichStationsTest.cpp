// [stations][sandwich] the two sandwich stations played by touches: the plates go into the
// toaster in order (plate 2 only once slice 1 is in its slot), the lever starts the timer, the
// toast pops up and comes out slice 2 first, each onto its own plate, a slice let go away from
// its plate is back in the toaster 0.2 s later; the dressing is squeezed with its animation and
// three fillings are picked layer by layer into the job, a layer left at its first pick keeps
// the later fillings at 0. Shots of the steps go to $SNACK_SHOTS_DIR.
#include <gtest/gtest.h>

#include "data/Player.h"
#include "engine/ui/ImageView.h"
#include "frame/UIManager.h"
#include "stations/MakeSandwichBakeForm.h"
#include "stations/MakeSandwichDecorateForm.h"
#include "stations/SandwichItem.h"
#include "support/GuideTouches.h"
#include "support/ListTouches.h"
#include "tests/Classes/stations/StationTouches.h"

namespace {

using engine::Vec2;
using engine::ui::Widget;

class SandwichStationsTest : public testing_support::StationPlayTest {
protected:
    // Both slices in the toaster, the lever pressed and the toast popped up.
    MakeSandwichBakeForm* toasted() {
        auto* form = open<MakeSandwichBakeForm>(WINDOW_ID_SANDWICH_BAKE);
        if (!form) return nullptr;
        seconds(1.6f);
        for (int k = 1; k <= 2; ++k) {
            drag(centre(form->getPlate(k)), centre(form->getToasterCatch()));
            seconds(2.6f);
        }
        tap(form->getSwitch());
        seconds(6 + 8 + 1.6f);  // to the first mark, the longest wait, the pop
        return form;
    }
};

TEST_F(SandwichStationsTest, PlatesGoInInOrderAndPlateTwoWaitsForSliceOne) {
    auto* form = open<MakeSandwichBakeForm>(WINDOW_ID_SANDWICH_BAKE);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->getPlate(1)->isTouchEnabled());
    seconds(1.6f);
    shot("sandwich_bake_1_start");
    ASSERT_TRUE(form->getPlate(1)->isTouchEnabled());
    EXPECT_FALSE(form->getPlate(2)->isTouchEnabled());
    soundsPlayed();
    drag(centre(form->getPlate(1)), centre(form->getToasterCatch()));
    EXPECT_EQ(form->getStage(), MakeSandwichBakeForm::kSlice2In);
    EXPECT_FALSE(form->getPlate(1)->isVisible());
    EXPECT_TRUE(played(soundsPlayed(), 220));
    // On its way down slice 1 keeps plate 2 waiting.
    seconds(1);
    EXPECT_FALSE(form->getPlate(2)->isTouchEnabled());
    drag(centre(form->getPlate(2)), centre(form->getToasterCatch()));
    EXPECT_EQ(form->getStage(), MakeSandwichBakeForm::kSlice2In);
    seconds(1.6f);
    ASSERT_TRUE(form->getPlate(2)->isTouchEnabled());
    EXPECT_FALSE(form->getSwitch()->isTouchEnabled());
    drag(centre(form->getPlate(2)), centre(form->getToasterCatch()));
    EXPECT_EQ(form->getStage(), MakeSandwichBakeForm::kToasting);
    seconds(2.6f);
    EXPECT_TRUE(form->getSwitch()->isTouchEnabled());
    EXPECT_EQ(form->getSlice(2)->getPosition(), form->getSlot(2)->getPosition());
    shot("sandwich_bake_2_in_the_toaster");
    tap(form->getSwitch());
    EXPECT_TRUE(form->getTimer().isBaking());
    seconds(6.1f);
    EXPECT_EQ(form->getSlice(1)->getTextureFile(), MakeSandwichBakeForm::imgmashinebread[1]);
    shot("sandwich_bake_3_toasting");
}

TEST_F(SandwichStationsTest, ToastComesOutSliceTwoFirstEachOntoItsPlate) {
    auto* form = toasted();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->getStage(), MakeSandwichBakeForm::kSlice2Out);
    shot("sandwich_bake_4_popped");
    EXPECT_TRUE(form->getSlice(2)->isTouchEnabled());
    EXPECT_FALSE(form->getSlice(1)->isTouchEnabled());  // slice 1 waits for slice 2
    // Let go away from its plate: back in the toaster at full opacity 0.2 s later.
    const Vec2 from = centre(form->getSlice(2));
    press(from, from + Vec2(0, -60));
    EXPECT_EQ(form->getSlice(2)->getOpacity(), 0);
    EXPECT_TRUE(form->getCarried()->isVisible());
    lift(from + Vec2(0, -60));
    seconds(0.1f);
    EXPECT_EQ(form->getSlice(2)->getOpacity(), 0);
    seconds(0.15f);
    EXPECT_EQ(form->getSlice(2)->getOpacity(), 255);
    EXPECT_FALSE(form->getCarried()->isVisible());
    EXPECT_EQ(form->getStage(), MakeSandwichBakeForm::kSlice2Out);
    soundsPlayed();
    drag(centre(form->getSlice(2)), centre(form->getPlate(2)));
    EXPECT_EQ(form->getStage(), MakeSandwichBakeForm::kSlice1Out);
    EXPECT_TRUE(form->getPlate(2)->isVisible());
    EXPECT_FALSE(form->getSlice(2)->isVisible());
    EXPECT_TRUE(form->getSlice(1)->isTouchEnabled());
    EXPECT_TRUE(played(soundsPlayed(), 72));
    shot("sandwich_bake_5_slice_two_out");
    EXPECT_FALSE(nextShown());
    drag(centre(form->getSlice(1)), centre(form->getPlate(1)));
    EXPECT_EQ(form->getStage(), MakeSandwichBakeForm::kDone);
    EXPECT_TRUE(form->getPlate(1)->isVisible());
    EXPECT_TRUE(nextShown());
    EXPECT_TRUE(played(soundsPlayed(), 64));
    shot("sandwich_bake_6_done");
}

// The toaster played by copying the hand alone: each slide starts on the slice whose turn it is
// (plate 1, plate 2, then the toast of slot 2 and of slot 1) and brings it where it goes.
TEST_F(SandwichStationsTest, TheHandLeadsEverySliceInAndOut) {
    using Kind = GuideGesture::Kind;
    using Bake = MakeSandwichBakeForm;
    auto* form = open<Bake>(WINDOW_ID_SANDWICH_BAKE);
    ASSERT_NE(form, nullptr);
    struct Step {
        Kind kind;
        int stageAfter;
    };
    const Step steps[] = {{Kind::Track, Bake::kSlice2In},
                          {Kind::Track, Bake::kToasting},
                          {Kind::Click, Bake::kToasting},
                          {Kind::Track, Bake::kSlice1Out},
                          {Kind::Track, Bake::kDone}};
    for (const Step& step : steps) {
        ASSERT_TRUE(testing_support::waitForHint(20)) << "stage " << form->getStage();
        ASSERT_EQ(testing_support::shownHint().kind, step.kind) << "stage " << form->getStage();
        testing_support::followHint();
        seconds(0.1f);
        EXPECT_EQ(form->getStage(), step.stageAfter);
        if (step.kind == Kind::Click) {
            EXPECT_TRUE(form->getTimer().isBaking());
        }
    }
    EXPECT_TRUE(nextShown());
}

TEST_F(SandwichStationsTest, DressingThenThreeFillingsLayerByLayer) {
    auto* form = open<MakeSandwichDecorateForm>(WINDOW_ID_SANDWICH_DECORATE);
    ASSERT_NE(form, nullptr);
    seconds(1.1f);
    shot("sandwich_decorate_1_start");
    ASSERT_TRUE(form->getBottle()->isTouchEnabled());
    soundsPlayed();
    drag(centre(form->getBottle()), centre(form->getSandwichPanel()));
    EXPECT_TRUE(played(soundsPlayed(), 219));
    EXPECT_TRUE(form->getSqueeze()->isVisible());
    EXPECT_FALSE(form->getBottle()->isVisible());
    seconds(0.7f);
    shot("sandwich_decorate_2_squeezing");
    seconds(1);
    EXPECT_FALSE(form->getSqueeze()->isVisible());
    EXPECT_TRUE(form->getSandwich()->getHasSauce());
    seconds(3);
    // Filling 1 and Next: fillings 2 and 3 stay empty until picked.
    pickItem(form->getList(), 2);
    EXPECT_EQ(Player::getInstance()->sandwich.item1, 2);
    EXPECT_TRUE(nextShown());
    menu->onGameNextCallback();
    EXPECT_EQ(form->getLayer(), 9);
    EXPECT_EQ(Player::getInstance()->sandwich.item2, 0);
    EXPECT_EQ(Player::getInstance()->sandwich.item3, 0);
    seconds(3.5f);
    pickItem(form->getList(), 1);
    shot("sandwich_decorate_3_second_filling");
    menu->onGameNextCallback();
    seconds(3.5f);
    pickItem(form->getList(), 2);
    const SandwichData& job = Player::getInstance()->sandwich;
    EXPECT_EQ(job.item1, 2);
    EXPECT_EQ(job.item2, 1);
    EXPECT_EQ(job.item3, 2);
    menu->onGameNextCallback();
    EXPECT_TRUE(form->getSandwich()->getIsCoverBread());
    EXPECT_NE(UIManager::instance()->findForm(WINDOW_ID_WELLDONE), nullptr);
    shot("sandwich_decorate_4_done");
}

}  // namespace
