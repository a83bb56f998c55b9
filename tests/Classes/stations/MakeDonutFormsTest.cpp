// [stations][MakeDonutFryForm][MakeDonutDecorateForm] the two donut stations by touches in the
// café. Frying: a plate donut is taken only by the fryer place of its own number (another place
// lets it glide back), the switch wakes when every place is full, the timer fries for 10 s and
// the donuts come back fried before Next. Decorating: the machine's button does nothing before a
// pick, several picks before turning keep only the last, the job's donuts change only at the end
// of each pass, and after the candy pass every donut wears its own sauce and candy in holder
// order. Shots of every step go to $SNACK_SHOTS_DIR.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/Player.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "stations/DonutItem.h"
#include "stations/FQListView.h"
#include "stations/MakeDonutDecorateForm.h"
#include "stations/MakeDonutFryForm.h"
#include "support/ListTouches.h"
#include "support/StationFixture.h"

namespace {

using engine::ui::Widget;
using testing_support::worldCentre;

class MakeDonutFryFormTest : public testing_support::StationTest {
protected:
    MakeDonutFryForm* open() {
        form = openStation<MakeDonutFryForm>(WINDOW_ID_DONUT_FRY,
                                             [] { Player::getInstance()->snackType = 4; });
        return form;
    }
    void putIn(size_t donut, size_t place) {
        drag(form->getPlateDonut(donut), worldCentre(form->getFryerDonut(place)));
        seconds(0.6f);
    }
    void putAllIn() {
        for (size_t i = 0; i < form->donutCount(); ++i) putIn(i, i);
    }
    MakeDonutFryForm* form = nullptr;
};

TEST_F(MakeDonutFryFormTest, EachDonutGoesOnlyToThePlaceOfItsNumber) {
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(form->donutCount(), 4u);
    EXPECT_FALSE(find("Img_Part8_0")->isTouchEnabled());
    EXPECT_FALSE(find("Img_Part8")->isVisible());
    shot("donut_fry_1_start");
    Widget* second = form->getPlateDonut(1);
    const engine::Vec2 home = second->getPosition();
    // Donut 2 over fryer place 3: not taken, it glides home.
    putIn(1, 2);
    EXPECT_FALSE(form->isPlaced(1));
    EXPECT_FALSE(form->isPlaced(2));
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(form->getFryerDonut(2)->isVisible());
    EXPECT_FLOAT_EQ(second->getPositionX(), home.x);
    EXPECT_FLOAT_EQ(second->getPositionY(), home.y);
    soundsPlayed();
    putIn(1, 1);
    EXPECT_TRUE(form->isPlaced(1));
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(form->getFryerDonut(1)->isVisible());
    EXPECT_TRUE(contains(soundsPlayed(), RES_SOUND_ITEM_DONE));
    // Three of four in: the switch still sleeps.
    putIn(0, 0);
    putIn(2, 2);
    EXPECT_FALSE(find("Img_Part8_0")->isTouchEnabled());
    tap(find("Img_Part8_0"));
    EXPECT_FALSE(find("Img_Part8")->isVisible());
    shot("donut_fry_2_three_in");
    putIn(3, 3);
    EXPECT_TRUE(find("Img_Part8_0")->isTouchEnabled());
    EXPECT_EQ(form->getGuideState(), 2);
}

TEST_F(MakeDonutFryFormTest, FriesTenSecondsThenTheDonutsComeBackForNext) {
    ASSERT_NE(open(), nullptr);
    putAllIn();
    soundsPlayed();
    tap(find("Img_Part8_0"));
    const std::vector<int> started = soundsPlayed();
    EXPECT_TRUE(contains(started, RES_SOUND_SWITCH));
    EXPECT_TRUE(contains(started, RES_SOUND_FRYER));
    EXPECT_TRUE(find("Img_Part8")->isVisible());
    EXPECT_FALSE(find("Img_Part8_0")->isTouchEnabled());
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(find("LoadingBar_1"));
    ASSERT_NE(bar, nullptr);
    seconds(5);
    EXPECT_NEAR(bar->getPercent(), 50, 2);
    shot("donut_fry_3_frying");
    seconds(5.1f);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    EXPECT_FALSE(find("Img_Part8")->isVisible());
    EXPECT_FALSE(visible("Btn_Next"));
    seconds(0.5f + 0.7f * 3 + 0.3f + 0.4f);
    for (size_t i = 0; i < form->donutCount(); ++i) {
        EXPECT_TRUE(form->getPlateDonut(i)->isVisible()) << i;
        EXPECT_FALSE(form->getFryerDonut(i)->isVisible()) << i;
    }
    EXPECT_TRUE(contains(soundsPlayed(), RES_SOUND_STEP_DONE));
    ASSERT_TRUE(visible("Btn_Next"));
    shot("donut_fry_4_done");
    tap(find("Btn_Next"));
    seconds(2);
    EXPECT_EQ(cafe->getCurrentForm(), WINDOW_ID_DONUT_DECORATE);
}

// Donut i starts to fry 2 + 0.5 i s after the switch and is done 3 + 0.5 i s after that: the
// first at 5 s, the fourth at 8 s; its plate picture turns golden with it.
TEST_F(MakeDonutFryFormTest, EachDonutTurnsGoldenLaterThanTheOneBefore) {
    ASSERT_NE(open(), nullptr);
    putAllIn();
    tap(find("Img_Part8_0"));
    const auto face = [this](size_t i) {
        return dynamic_cast<engine::ui::ImageView*>(form->getFryerDonut(i))->getTextureFile();
    };
    const auto plate = [this](size_t i) {
        return dynamic_cast<engine::ui::ImageView*>(form->getPlateDonut(i))->getTextureFile();
    };
    // What each donut shows just before and just after each of its two changes, in time order.
    struct Look {
        float at;
        size_t donut;
        size_t fryer, dish;
    };
    std::vector<Look> looks;
    for (size_t i = 0; i < form->donutCount(); ++i) {
        const float frying = 2 + 0.5f * static_cast<float>(i);
        const float fried = frying + 3 + 0.5f * static_cast<float>(i);
        looks.push_back({frying - 0.1f, i, 0, 0});
        looks.push_back({frying + 0.1f, i, 1, 0});
        looks.push_back({fried - 0.1f, i, 1, 0});
        looks.push_back({fried + 0.1f, i, 2, 1});
    }
    std::sort(looks.begin(), looks.end(), [](const Look& a, const Look& b) { return a.at < b.at; });
    float now = 0;
    for (const Look& look : looks) {
        seconds(look.at - now);
        now = look.at;
        EXPECT_EQ(face(look.donut), MakeDonutFryForm::kFryerFaces[look.fryer])
            << "donut " << look.donut << " at " << look.at;
        EXPECT_EQ(plate(look.donut), MakeDonutFryForm::kPlateFaces[look.dish])
            << "donut " << look.donut << " at " << look.at;
    }
}

class MakeDonutDecorateFormTest : public testing_support::StationTest {
protected:
    MakeDonutDecorateForm* open(std::vector<DonutData> job = {}) {
        form = openStation<MakeDonutDecorateForm>(WINDOW_ID_DONUT_DECORATE, [&job] {
            Player::getInstance()->snackType = 4;
            Player::getInstance()->setdonutDatas(job.empty() ? std::vector<DonutData>(4) : job);
        });
        return form;
    }
    // Waits for the donut to reach the machine and the list to take taps.
    void arrive() {
        seconds(2.6f);
        ASSERT_TRUE(testing_support::waitForListTaps(form->getList()));
    }
    void pick(int id) { testing_support::pickListItem(form->getList(), id); }
    void turn() {
        tap(find("Img_Turn"));
        seconds(3.6f);
    }
    // One pass with these picks, one per donut.
    void pass(const std::vector<int>& ids) {
        for (int id : ids) {
            arrive();
            pick(id);
            turn();
        }
    }
    const std::vector<DonutData>& job() const { return Player::getInstance()->donutDatas; }
    MakeDonutDecorateForm* form = nullptr;
};

TEST_F(MakeDonutDecorateFormTest, TheButtonWaitsForAPickAndTheLastPickCounts) {
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(form->donutCount(), 4u);
    EXPECT_EQ(form->getList()->getItemType(), EItemType_Horizontal);
    arrive();
    shot("donut_decorate_1_first_donut");
    EXPECT_TRUE(find("Img_Turn")->isTouchEnabled());
    tap(find("Img_Turn"));  // nothing picked: nothing happens
    seconds(0.2f);
    EXPECT_TRUE(form->getPicks().empty());
    EXPECT_FALSE(find("Img_TurnFlag")->isVisible());
    pick(1);
    pick(2);
    EXPECT_EQ(form->getPick(), 2);
    EXPECT_EQ(form->getDonut(0)->getSauce(), 2);
    EXPECT_EQ(job()[0].sauce, 0);  // a pick does not touch the job
    shot("donut_decorate_2_picked");
    tap(find("Img_Turn"));
    EXPECT_TRUE(find("Img_TurnFlag")->isVisible());
    EXPECT_EQ(form->getPicks(), std::vector<int>{2});
    seconds(1.5f);
    shot("donut_decorate_3_pouring");
    seconds(2.1f);
    EXPECT_EQ(form->getPick(), 0);
    EXPECT_EQ(form->getCurrent(), 1u);
    EXPECT_FALSE(find("Img_TurnFlag")->isVisible());
    EXPECT_EQ(job()[0].sauce, 0);
}

TEST_F(MakeDonutDecorateFormTest, TheJobChangesAtTheEndOfEachPassInHolderOrder) {
    ASSERT_NE(open({{0, 9}, {0, 9}, {0, 9}, {0, 9}}), nullptr);
    pass({1, 2, 1, 2});
    // The candies of the job are kept; the sauces are the picks, in holder order.
    ASSERT_EQ(job().size(), 4u);
    const std::vector<int> sauces{1, 2, 1, 2};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(job()[i].sauce, sauces[i]) << i;
        EXPECT_EQ(job()[i].candy, 9) << i;
    }
    ASSERT_TRUE(visible("Btn_Next"));
    shot("donut_decorate_4_sauced");
    tap(find("Btn_Next"));
    seconds(0.5f);
    EXPECT_EQ(form->getLayer(), 1);
    arrive();
    pick(2);
    // During the candy pass the donut shows the sauce stored at the end of the first pass.
    EXPECT_EQ(form->getDonut(0)->getSauce(), 1);
    EXPECT_EQ(form->getDonut(0)->getCandy(), 2);
    EXPECT_EQ(job()[0].candy, 9);
    turn();
    pass({1, 2, 1});
    const std::vector<int> candies{2, 1, 2, 1};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(job()[i].sauce, sauces[i]) << i;
        EXPECT_EQ(job()[i].candy, candies[i]) << i;
        EXPECT_EQ(form->getDonut(i)->getSauce(), sauces[i]) << i;
        EXPECT_EQ(form->getDonut(i)->getCandy(), candies[i]) << i;
    }
    EXPECT_TRUE(contains(soundsPlayed(), RES_SOUND_STEP_DONE));
    shot("donut_decorate_5_done");
}

TEST_F(MakeDonutFryFormTest, LooksFinishedAtOtherSizes) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1024, 768}}) {
        openFrame(w, h);
        ASSERT_NE(open(), nullptr);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        shot("donut_fry_1_start_" + size);
        putAllIn();
        tap(find("Img_Part8_0"));
        seconds(6);
        shot("donut_fry_3_frying_" + size);
        seconds(7.5f);
        shot("donut_fry_4_done_" + size);
        EXPECT_TRUE(visible("Btn_Next")) << size;
    }
}

TEST_F(MakeDonutDecorateFormTest, LooksFinishedAtOtherSizes) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1024, 768}}) {
        openFrame(w, h);
        ASSERT_NE(open(), nullptr);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        arrive();
        pick(2);
        shot("donut_decorate_2_picked_" + size);
        tap(find("Img_Turn"));
        seconds(1.5f);
        shot("donut_decorate_3_pouring_" + size);
        seconds(2.1f);
        pass({1, 2, 1});
        tap(find("Btn_Next"));
        pass({1, 2, 1, 2});
        shot("donut_decorate_5_done_" + size);
    }
}

}  // namespace
