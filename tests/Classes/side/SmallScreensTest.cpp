// [side] settings, about and the rating invitation by touches from the menu bar: the sound
// switch, the about button only when the host shows it, the rating's store call, its decline,
// the 100 coins once the host reports the rating, and pictures of the three.
#include <gtest/gtest.h>

#include <algorithm>

#include "SideScreenFixture.h"
#include "bridge/SoundManage.h"
#include "side/AboutForm.h"
#include "side/RateRewardForm.h"
#include "side/SettingForm.h"

namespace {

using testing_support::SideScreenTest;

// The tests reach settings, about and the rating invitation through the menu bar of an open café
// and check widgets, save data and the calls the host received. Screens open and close with
// delays, so the waits between taps are part of what is tested. The host's call log is emptied
// before a tap whose call matters, since looking at it also clears it. The rating's coins come
// from the host's later report, not from the tap on the rate button.
class SmallScreensTest : public SideScreenTest {};

}  // namespace

TEST_F(SmallScreensTest, SettingsSwitchTheSoundAndOpenTheAbout) {
    tapFoldOut("Btn_Set");
    auto* settings = form<SettingForm>(WINDOW_ID_SETTING);
    ASSERT_NE(settings, nullptr);
    // The steps below start from sound on; otherwise the first tap would aim at a hidden button.
    ASSERT_TRUE(SoundManage::instance()->isSoundOn());
    EXPECT_TRUE(shown(settings, "Btn_SetSoundOn"));
    EXPECT_FALSE(shown(settings, "Btn_SetSoundOff"));
    // The visible button shows the present state, so tapping the "on" button switches the sound
    // off.
    tap(part(settings, "Btn_SetSoundOn"));
    seconds(0.1f);
    EXPECT_FALSE(SoundManage::instance()->isSoundOn());
    // The fallback is true, so false can only come from a value that was really saved.
    EXPECT_FALSE(SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_SOUND_ON, true));
    EXPECT_TRUE(shown(settings, "Btn_SetSoundOff"));
    seconds(0.5f);
    tap(part(settings, "Btn_SetSoundOff"));
    seconds(0.1f);
    EXPECT_TRUE(SoundManage::instance()->isSoundOn());
    EXPECT_TRUE(shown(settings, "Btn_SetSoundOn"));

    ASSERT_TRUE(shown(settings, "Btn_About"));
    tap(part(settings, "Btn_About"));
    // Checked on both sides of the delay: nothing after 0.4 s, open after 0.6 s.
    seconds(0.4f);
    EXPECT_EQ(form<AboutForm>(WINDOW_ID_ABOUT), nullptr);  // half a second after the tap
    seconds(0.2f);
    auto* about = form<AboutForm>(WINDOW_ID_ABOUT);
    ASSERT_NE(about, nullptr);
    (void)audio->takeCalls();
    tap(part(about, "Img_About2"));  // bounces and clicks, nothing more
    EXPECT_FALSE(audio->takeCalls().empty());
    // The picture takes no touches while it bounces.
    EXPECT_FALSE(part(about, "Img_About2")->isTouchEnabled());
    seconds(0.6f);
    EXPECT_NE(form<AboutForm>(WINDOW_ID_ABOUT), nullptr);
    tap(part(about, "Btn_Close"));
    seconds(0.7f);
    EXPECT_EQ(form<AboutForm>(WINDOW_ID_ABOUT), nullptr);

    (void)host->takeNewCalls();
    tap(part(settings, "Btn_Close"));
    seconds(0.7f);
    EXPECT_EQ(form<SettingForm>(WINDOW_ID_SETTING), nullptr);
    EXPECT_TRUE(hostHeard("showInterstitial", "settings_close"));
}

TEST_F(SmallScreensTest, TheAboutButtonIsMissingWhenTheHostSaysSo) {
    // Replaces the fixture's answer of true, and must come before the settings are opened.
    host->answer("isShowAbout", false);
    tapFoldOut("Btn_Set");
    auto* settings = form<SettingForm>(WINDOW_ID_SETTING);
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(shown(settings, "Btn_About"));
}

TEST_F(SmallScreensTest, RatingAsksTheStoreAndTheHostsReportPaysOnce) {
    ASSERT_TRUE(openHall());
    ASSERT_TRUE(visible("Img_Rate"));
    // A known start: 40 coins plus the reward of 100 make the 140 expected below.
    SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 40);
    tap(find("Img_Rate"));
    seconds(0.6f);
    auto* rate = form<RateRewardForm>(WINDOW_ID_RATE_REWARD);
    ASSERT_NE(rate, nullptr);
    // Kept to compare with the angle a second later.
    const float turned = part(rate, "Img_Light")->getRotation();
    EXPECT_LT(part(rate, "Btn_Recuse")->getScale(), 0.5f);  // pops in after 0.6 s
    seconds(1.0f);
    EXPECT_FLOAT_EQ(part(rate, "Btn_Recuse")->getScale(), 1.0f);
    EXPECT_NE(part(rate, "Img_Light")->getRotation(), turned);  // the light's timeline runs
    (void)host->takeNewCalls();
    tap(part(rate, "Btn_Rate"));
    EXPECT_TRUE(hostHeard("comment"));
    seconds(0.7f);
    EXPECT_EQ(form<RateRewardForm>(WINDOW_ID_RATE_REWARD), nullptr);
    EXPECT_EQ(coins(), 40);  // nothing for the tap itself

    // Plays the host's report after the invitation has closed, so the payment cannot depend on
    // that form being open.
    snack::HostActivity::onRateGameCallBack();
    seconds(0.4f);
    EXPECT_EQ(coins(), 140);
    EXPECT_TRUE(SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_RATE_OK, false));
    // Once the rating is saved, the entry leaves the menu bar.
    EXPECT_FALSE(visible("Img_Rate"));
    EXPECT_NE(UIManager::instance()->findForm(WINDOW_ID_BUY_SUCCESS), nullptr);
    // A repeated report must add nothing: the balance stays at 140 and does not become 240.
    snack::HostActivity::onRateGameCallBack();
    seconds(0.4f);
    EXPECT_EQ(coins(), 140);
}

TEST_F(SmallScreensTest, LaterDeclinesWithoutTheStore) {
    ASSERT_TRUE(openHall());
    tap(find("Img_Rate"));
    // The decline button pops in only after 0.6 s, so the tap waits until it has its full size.
    seconds(1.6f);
    auto* rate = form<RateRewardForm>(WINDOW_ID_RATE_REWARD);
    ASSERT_NE(rate, nullptr);
    (void)host->takeNewCalls();
    tap(part(rate, "Btn_Recuse"));
    seconds(0.7f);
    EXPECT_EQ(form<RateRewardForm>(WINDOW_ID_RATE_REWARD), nullptr);
    EXPECT_FALSE(hostHeard("comment"));
    EXPECT_TRUE(visible("Img_Rate"));  // the invitation stays until the rating is reported
}

// "Later" pops in with a swell to 1.3 times its size: all along, it keeps clear of "Rate".
TEST_F(SmallScreensTest, LaterPopsInClearOfRate) {
    ASSERT_TRUE(openHall());
    tap(find("Img_Rate"));
    seconds(0.5f);
    auto* rate = form<RateRewardForm>(WINDOW_ID_RATE_REWARD);
    ASSERT_NE(rate, nullptr);
    float largest = 0;
    for (int i = 0; i < 90; ++i) {
        frames(1);
        const engine::Rect a = part(rate, "Btn_Rate")->getWorldRect();
        const engine::Rect b = part(rate, "Btn_Recuse")->getWorldRect();
        largest = std::max(largest, part(rate, "Btn_Recuse")->getScale());
        EXPECT_LE(a.getMaxX(), b.getMinX()) << "frame " << i;
    }
    EXPECT_GT(largest, 1.2f);  // the swell was looked at
}

TEST_F(SmallScreensTest, PicturesOfTheSmallScreens) {
    for (const auto& [w, h] : {std::pair{960, 640}, {1920, 1080}, {1024, 768}}) {
        openFrame(w, h);
        // openHall() keeps a café it already has; clearing the pointer makes it open a new one in
        // the new frame.
        cafe = nullptr;
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        tapFoldOut("Btn_Set");
        seconds(0.5f);
        shot("settings_" + size);
        tap(part(form<SettingForm>(WINDOW_ID_SETTING), "Btn_About"));
        // Half a second until the about panel opens, and the rest for it to settle before the
        // picture.
        seconds(1.2f);
        shot("about_" + size);
        form<AboutForm>(WINDOW_ID_ABOUT)->closeForm({});
        form<SettingForm>(WINDOW_ID_SETTING)->closeForm({});
        // Both forms need to be gone before the rating entry in the menu bar is tapped.
        seconds(0.7f);
        tap(find("Img_Rate"));
        seconds(1.8f);
        shot("rate_" + size);
        // Closed without rating, so the entry is not used up for the next size.
        form<RateRewardForm>(WINDOW_ID_RATE_REWARD)->closeForm({});
        seconds(0.7f);
    }
}
