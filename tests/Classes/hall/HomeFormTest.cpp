// [hall][HomeForm] the title screen: the start sign locked until it has landed and then opening
// the café, the gift opening by itself when a reward waits, the sound switch, the skeletons, the
// host calls, and pictures of the title.
#include "hall/HomeForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Entity/ItemList.h"
#include "Entity/SoundList.h"
#include "bridge/HostActivity.h"
#include "bridge/RecordingHost.h"
#include "bridge/SoundManage.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Clock.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/Widget.h"
#include "frame/GameScene.h"
#include "minigames/MiniGTools.h"
#include "rewards/LoginRewardForm.h"
#include "support/CafeFixture.h"

namespace {

using engine::ui::Widget;

// Runs every title test on a virtual clock with the sound switch on. Frame counts stand for time
// at 60 a second, so a test brackets an event by checking just before and just after it.
class HomeFormTest : public testing_support::GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        // The clock is shared by the whole process, so TearDown has to put real time back;
        // otherwise later tests would go on reading this fixed second.
        engine::Clock::instance().setVirtual(1'700'000'000);
        SoundManage::instance()->setSoundOn(true);
    }
    void TearDown() override {
        GameScreenTest::TearDown();
        engine::Clock::instance().setReal();
    }
    // Swaps the title in and runs one frame of zero length, so the scene is in place but no
    // animation time has passed when a test starts counting. The form is the scene's first child;
    // the result is null if the scene is empty or that child is of another type.
    HomeForm* openTitle() {
        engine::Scene* title = HomeForm::scene();
        engine::Director::instance().replaceScene(title);
        frame(0);
        return title->getChildrenCount() ? dynamic_cast<HomeForm*>(title->getChildren()[0].get())
                                         : nullptr;
    }
    // Takes the list of sounds, which empties it, so each call answers only for what was played
    // since the last take. Ask for one sound per take.
    static bool played(int id) {
        const std::vector<int> sounds = SoundManage::instance()->takePlayedSounds();
        return std::find(sounds.begin(), sounds.end(), id) != sounds.end();
    }
    // Opens nothing: it looks for a reward form among the running scene's direct children and
    // returns null when there is none. Tests use that null to show that the calendar is closed.
    static LoginRewardForm* openGift() {
        for (const auto& child : engine::Director::instance().getRunningScene()->getChildren()) {
            if (auto* form = dynamic_cast<LoginRewardForm*>(child.get())) return form;
        }
        return nullptr;
    }
    // Saves day 7 with a login time 100,000,000 seconds before the fixture's clock, the state in
    // which no reward waits. Call it before openTitle, or the calendar may open by itself in the
    // middle of a test.
    static void claimedEverything() {
        ItemList::getInstance()->saveLastLoginTime(7, 1'600'000'000);
    }
};

TEST_F(HomeFormTest, BuildsTheFiveSkeletonsAndAsksForTheBannerAndPrivacyNotice) {
    HomeForm* home = openTitle();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getWindowID(), WINDOW_ID_HOME);
    for (auto* skeleton : {home->getBackground(), home->getDoor(), home->getCover(),
                           home->getLogo(), home->getStartSign()}) {
        EXPECT_NE(skeleton, nullptr);
    }
    // These are the states at time zero: the background already loops, the door is shut, the sign
    // is only arriving, and the logo is hidden until its turn.
    EXPECT_EQ(home->getBackground()->getCurrentAnimationName(), "animation");
    EXPECT_EQ(home->getDoor()->getCurrentAnimationName(), "close_door_tand");
    EXPECT_EQ(home->getStartSign()->getCurrentAnimationName(), "chuxian");
    EXPECT_FALSE(home->getLogo()->isVisible());
    // Two flags filled over all recorded calls, so neither the order of the two requests nor other
    // calls between them matter.
    bool banner = false, privacy = false;
    for (const snack::HostCall& call : host->calls()) {
        banner = banner || call.method == "showBanner";
        privacy = privacy || call.method == "showPrivacyPolicy";
    }
    EXPECT_TRUE(banner);
    EXPECT_TRUE(privacy);
}

TEST_F(HomeFormTest, TheLogoPopsInWithItsSparkleAndThenSways) {
    claimedEverything();
    HomeForm* home = openTitle();
    // Drops the sounds of the opening, so the logo sound found below must come from the pop-in
    // itself.
    SoundManage::instance()->takePlayedSounds();
    // At 33 frames (0.55 s) the logo is still on its entry animation; 60 frames later, at 1.55 s,
    // it has gone over to the loop.
    frames(33);
    EXPECT_TRUE(home->getLogo()->isVisible());
    EXPECT_EQ(home->getLogo()->getCurrentAnimationName(), "chuxian");
    EXPECT_TRUE(played(HomeForm::kSoundLogo));
    frames(60);
    EXPECT_EQ(home->getLogo()->getCurrentAnimationName(), "xunhuan");
    EXPECT_EQ(home->getCover()->getCurrentAnimationName(), "animation");
}

TEST_F(HomeFormTest, TheStartSignCannotBeTappedUntilItHasLanded) {
    claimedEverything();
    HomeForm* home = openTitle();
    Widget* start = find("Panel_2");
    ASSERT_NE(start, nullptr);
    EXPECT_FLOAT_EQ(start->getPositionX(), home->getWindowSize().width / 2);
    EXPECT_FALSE(start->isTouchEnabled());
    // Half a second in, the sign is still on its way, so the tap must stay silent. After 40 more
    // frames, about 1.17 s in all, it accepts touches.
    frames(30);
    SoundManage::instance()->takePlayedSounds();
    tap(start);
    EXPECT_FALSE(played(HomeForm::kSoundStart));
    frames(40);
    EXPECT_TRUE(start->isTouchEnabled());
    EXPECT_EQ(home->getStartSign()->getCurrentAnimationName(), "xunhuan");
}

TEST_F(HomeFormTest, TappingTheStartSignOpensTheCafeASecondLater) {
    claimedEverything();
    HomeForm* home = openTitle();
    frames(70);
    SoundManage::instance()->takePlayedSounds();
    tap(find("Panel_2"));
    EXPECT_TRUE(played(HomeForm::kSoundStart));
    EXPECT_EQ(home->getStartSign()->getCurrentAnimationName(), "start");
    // The sign is locked again in the same tap, so a second tap during the wait cannot start the
    // opening twice.
    EXPECT_FALSE(find("Panel_2")->isTouchEnabled());
    // Brackets the one-second delay: after 50 frames (0.83 s) the café is not yet running, after
    // 62 (1.03 s) it is.
    frames(50);
    EXPECT_EQ(dynamic_cast<GameScene*>(engine::Director::instance().getRunningScene()), nullptr);
    frames(12);
    EXPECT_NE(dynamic_cast<GameScene*>(engine::Director::instance().getRunningScene()), nullptr);
}

TEST_F(HomeFormTest, AWaitingRewardOpensTheGiftByItselfAfterASecond) {
    openTitle();
    EXPECT_TRUE(find("Img_RedDot")->isVisible());
    // No claim was saved here, so a reward waits. The calendar is absent at 55 frames (0.92 s) and
    // present at 65 (1.08 s).
    frames(55);
    EXPECT_EQ(openGift(), nullptr);
    frames(10);
    LoginRewardForm* gift = openGift();
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(gift->getIsGamePlaying());
    EXPECT_EQ(gift->getTodayDay(), 1);
}

// Closed unclaimed, the calendar waits for a tap on the gift when the player comes back to the
// title from the café; it opens by itself once a launch.
TEST_F(HomeFormTest, TheGiftOpensByItselfOnlyOnTheFirstTitleOfALaunch) {
    openTitle();
    frames(110);
    ASSERT_NE(openGift(), nullptr);
    tap(find("Btn_Close"));
    frames(60);
    ASSERT_EQ(openGift(), nullptr);
    // Builds a second title in the same process with the reward still unclaimed. The 120 frames
    // are twice the one-second wait, so a calendar that meant to open would have done so.
    openTitle();
    frames(120);
    EXPECT_EQ(openGift(), nullptr);
    EXPECT_TRUE(find("Img_RedDot")->isVisible());
    tap(find("Img_LoginReward"));
    EXPECT_NE(openGift(), nullptr);
}

TEST_F(HomeFormTest, NoRewardWaitingLeavesTheGiftClosedAndItsDotHidden) {
    claimedEverything();
    openTitle();
    frames(120);
    EXPECT_EQ(openGift(), nullptr);
    EXPECT_FALSE(find("Img_RedDot")->isVisible());
    // With nothing to claim, a tap still opens the calendar; only the automatic opening depends on
    // a waiting reward.
    tap(find("Img_LoginReward"));
    EXPECT_NE(openGift(), nullptr);
}

TEST_F(HomeFormTest, ClaimingTheGiftHidesTheRedDot) {
    openTitle();
    frames(110);
    ASSERT_NE(openGift(), nullptr);
    tap(find("Btn_Get"));
    frames(30);
    EXPECT_FALSE(find("Img_RedDot")->isVisible());
}

TEST_F(HomeFormTest, TheSoundButtonsShowTheOppositeOfWhatTheyDo) {
    claimedEverything();
    openTitle();
    Widget* on = find("Btn_SoundOn");
    Widget* off = find("Btn_SoundOff");
    ASSERT_NE(on, nullptr);
    ASSERT_NE(off, nullptr);
    EXPECT_TRUE(on->isVisible());
    EXPECT_FALSE(off->isVisible());
    // Btn_SoundOn shows while sound is on and switches it off, so each button names the present
    // state, not the result of the tap. Exactly one of the two is visible after each tap.
    tap(on);
    EXPECT_FALSE(SoundManage::instance()->isSoundOn());
    EXPECT_FALSE(on->isVisible());
    EXPECT_TRUE(off->isVisible());
    tap(off);
    EXPECT_TRUE(SoundManage::instance()->isSoundOn());
    EXPECT_TRUE(on->isVisible());
    EXPECT_FALSE(off->isVisible());
}

TEST_F(HomeFormTest, TheMiniGameEntryOpensTheMiniGamesAndTheTitleMusicComesBack) {
    claimedEverything();
    openTitle();
    Widget* entry = find("Img_MiniGame");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isVisible());
    engine::Scene* title = engine::Director::instance().getRunningScene();
    tap(entry);
    seconds(0.3f);
    EXPECT_NE(engine::Director::instance().getRunningScene(), title);
    (void)audio->takeCalls();
    MiniGTools::getInstance()->returnGameMainScene(MiniGTools::kResultNotPlayed);
    seconds(0.2f);
    // The pointer is compared with the one kept before the tap: the same title object comes back,
    // not a newly built one. Its music therefore has to be started again, which the audio calls
    // recorded since the return must show.
    EXPECT_EQ(engine::Director::instance().getRunningScene(), title);
    EXPECT_NE(std::find(host->calls().begin(), host->calls().end(),
                        snack::HostCall{"showInterstitial", "minigame_leave"}),
              host->calls().end());
    bool titleMusic = false;
    for (const auto& call : audio->takeCalls()) {
        titleMusic |= call.op == engine::AudioOp::PlayMusic && call.path == "sound/music/title.ogg";
    }
    EXPECT_TRUE(titleMusic);
}

TEST_F(HomeFormTest, ABannerTouchPausesTheBannerCycleForAMinute) {
    claimedEverything();
    HomeForm* home = openTitle();
    home->onADFresh(snack::BannerNotice{1});
    EXPECT_EQ(engine::UserDefault::instance().getIntegerForKey("SAVE_ID_INT_BANNER_TOUCH_COUNT", 0),
              1);
    EXPECT_EQ(find("Panel_Action2")->getNumberOfRunningActions(), 0u);
    frames(61 * 60, 1.0f / 60);
    EXPECT_EQ(find("Panel_Action2")->getNumberOfRunningActions(), 1u);
}

TEST_F(HomeFormTest, Pictures) {
    claimedEverything();
    openTitle();
    frames(150);
    shot("home_title");
    for (const auto& [w, h] :
         {std::pair{1136, 640}, {1024, 768}, {1920, 1080}, {2400, 1080}, {2048, 1536}}) {
        openFrame(w, h);
        openTitle();
        frames(150);
        shot("home_title_" + std::to_string(w) + "x" + std::to_string(h));
    }
}

}  // namespace
