// [rewards][BuySuccessForm] the reward pop-up: titles, the coin amount with the coin icon, the
// one-second tap lock of coin rewards, the callback after the close animation, the fanfare.
#include "rewards/BuySuccessForm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/stations/SnackViewFrame.h"
#include "Entity/SoundList.h"
#include "bridge/SoundManage.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "frame/UIManager.h"

namespace {

using engine::ui::Widget;

// Fixture for the reward pop-up. Each close callback adds the form it was given to `closedWith`,
// so a test can check both how many times a close was reported and for which form.
class BuySuccessFormTest : public testing_support::SnackViewFrame {
protected:
    // A `number` above zero makes a coin reward and zero any other kind; that choice drives the
    // title, the icon and the tap lock.
    BuySuccessForm* open(const std::string& icon, float scale, int number) {
        BuySuccessForm* form = BuySuccessForm::create(
            icon, engine::ui::TextureResType::LOCAL, scale,
            [this](BuySuccessForm* closed) { closedWith.push_back(closed); }, number);
        EXPECT_NE(form, nullptr);
        if (form) form->show();
        frame();
        return form;
    }
    Widget* widget(const char* name) { return Widget::seekWidgetByName(scene, name); }
    std::string text(const char* name) {
        auto* label = dynamic_cast<engine::ui::Text*>(widget(name));
        return label ? label->getString() : "<none>";
    }
    // Touches a fixed point of the screen rather than a widget, since a tap anywhere there should
    // close the pop-up. Each call takes two frames, which count towards the timings in the tests.
    void tapScreen() {
        const engine::Vec2 p{100, 100};
        auto& events = engine::Director::instance().getEventDispatcher();
        events.dispatchTouchBegan(0, p);
        frame();
        events.dispatchTouchEnded(0, p);
        frame();
    }
    // Holds addresses for comparison only; a form may already be gone when its entry is checked,
    // so don't dereference them.
    std::vector<BuySuccessForm*> closedWith;
};

TEST_F(BuySuccessFormTest, CoinRewardShowsTheAmountWithTheCoinIcon) {
    SoundManage::instance()->resetForTests(SoundList::getInstance());
    SoundManage::instance()->setSoundOn(true);
    SoundManage::instance()->takePlayedSounds();
    // Passes another icon and a scale of 1.5 on purpose: a coin reward must replace both, ending
    // with the coin icon at scale 1.0.
    BuySuccessForm* form = open("imgs/common/ui_reward_5.png", 1.5f, 50);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getWindowID(), WINDOW_ID_BUY_SUCCESS);
    EXPECT_EQ(form->getParent(), scene);
    EXPECT_EQ(form->getLocalZOrder(), BuySuccessForm::kPopZ);
    EXPECT_EQ(text("Txt_Title"), "+50");
    EXPECT_EQ(text("Txt_BarTitle"), "Congratulations!");
    EXPECT_TRUE(widget("Img_Title")->isVisible());
    auto* icon = dynamic_cast<engine::ui::ImageView*>(widget("Img_Icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getTextureFile(), "imgs/common/ui_common_icon0.png");
    EXPECT_FLOAT_EQ(icon->getScaleX(), 1.0f);
    const std::vector<int> played = SoundManage::instance()->takePlayedSounds();
    // Searches for the fanfare instead of comparing the whole list, so other sounds played on
    // opening do not matter.
    EXPECT_NE(std::find(played.begin(), played.end(), 71), played.end());
    SoundManage::instance()->resetForTests(SoundList::getInstance());
}

TEST_F(BuySuccessFormTest, CoinRewardIgnoresTapsForItsFirstSecond) {
    BuySuccessForm* form = open("imgs/common/ui_common_icon0.png", 1.0f, 15);
    EXPECT_FALSE(form->getIsTouch());
    // The tap starts at frame 51, inside the 60-frame lock. By frame 83 a tap that had been
    // accepted would have finished closing the form, as the later tap does within 30 frames, so an
    // empty list proves it was ignored.
    frames(50);
    tapScreen();
    frames(30);
    EXPECT_TRUE(closedWith.empty());
    EXPECT_NE(UIManager::instance()->findForm(WINDOW_ID_BUY_SUCCESS), nullptr);
    frames(10);
    EXPECT_TRUE(form->getIsTouch());
    tapScreen();
    frames(10);
    EXPECT_TRUE(closedWith.empty());  // the close animation is still running
    frames(20);
    // One entry, and the same form: the callback ran exactly once and only after the close
    // animation.
    EXPECT_EQ(closedWith, (std::vector<BuySuccessForm*>{form}));
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_BUY_SUCCESS), nullptr);
}

// "Tap to continue" shows once a tap closes the pop-up: after the coin pop-up's first second, at
// once for any other reward; it goes with the closing.
TEST_F(BuySuccessFormTest, TheTapCueShowsOnceATapWouldClose) {
    open("imgs/common/ui_common_icon0.png", 1.0f, 15);
    ASSERT_NE(widget("Txt_TapToContinue"), nullptr);
    // Checks at frames 51 and 71, on either side of the 60-frame lock, so the cue must appear
    // between them.
    frames(50);
    EXPECT_FALSE(widget("Txt_TapToContinue")->isVisible());
    frames(20);
    EXPECT_TRUE(widget("Txt_TapToContinue")->isVisible());
    EXPECT_EQ(text("Txt_TapToContinue"), "Tap to continue");
    tapScreen();
    EXPECT_FALSE(widget("Txt_TapToContinue")->isVisible());
    // Lets the first pop-up finish closing; while it is still in the scene, the lookup by name
    // could find its hidden cue instead of the second one's.
    frames(40);
    open("imgs/common/ui_reward_5.png", 1.0f, 0);
    EXPECT_TRUE(widget("Txt_TapToContinue")->isVisible());
}

TEST_F(BuySuccessFormTest, OtherRewardClosesOnTheFirstTapWithItsOwnIcon) {
    BuySuccessForm* form = open("imgs/common/ui_reward_5.png", 1.5f, 0);
    // With number 0 there is no lock: touches count from the first frame, and the icon and scale
    // passed in are kept.
    EXPECT_TRUE(form->getIsTouch());
    EXPECT_EQ(text("Txt_Title"), "Rewards");
    EXPECT_FALSE(widget("Img_Title")->isVisible());
    auto* icon = dynamic_cast<engine::ui::ImageView*>(widget("Img_Icon"));
    EXPECT_EQ(icon->getTextureFile(), "imgs/common/ui_reward_5.png");
    EXPECT_FLOAT_EQ(icon->getScaleX(), 1.5f);
    shot("reward_rating");
    tapScreen();
    tapScreen();  // a second tap during the close animation closes nothing more
    frames(30);
    EXPECT_EQ(closedWith.size(), 1u);
}

TEST_F(BuySuccessFormTest, LightTurnsOnceEveryThreeSeconds) {
    open("imgs/common/ui_common_icon0.png", 1.0f, 30);
    Widget* light = widget("Img_Light");
    // At 60 frames a second, 90 frames are 1.5 s, half of a three-second turn, hence 180 degrees.
    // One frame turns 2 degrees, so the tolerance of 3 covers the frame already run in open().
    frames(90);
    EXPECT_NEAR(light->getRotation(), 180, 3);
    shot("reward_coins");
}

}  // namespace
