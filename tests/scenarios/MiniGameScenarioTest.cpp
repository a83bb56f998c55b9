// [scenarios][minigames] the mini-games from the café by touches, seeded as --seed seeds the
// game: into the package from the title and straight out again; from the hall's menu bar to
// a lost game of hit the mouse and back; from the title to a won game of find the cat (rounds
// 1 to 11 give 24 points), its 50 coins and reward pop-up, and the café's music back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Entity/ItemList.h"
#include "engine/core/Clock.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/render/LayerColor.h"
#include "frame/Notifications.h"
#include "hall/HomeForm.h"
#include "minigames/MiniFindCatScene.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniHitMouseScene.h"
#include "rewards/BuySuccessForm.h"
#include "support/CafeFixture.h"

namespace {

using engine::ui::Widget;

// Plays the mini-games through injected touches and stepped frames, then judges each visit by what
// it leaves behind: the running scene, the saved coins, the recorded host calls and the music.
// Each test opens the title or the hall, remembers that scene and the coin count, goes through the
// mini-game list, and compares both after leaving. The clock and the random generator are shared
// by the whole process, so SetUp fixes them for every test and TearDown gives the clock back.
class MiniGameScenario : public testing_support::CafeTest {
protected:
    void SetUp() override {
        CafeTest::SetUp();
        engine::Clock::instance().setVirtual(1'700'000'000);
        ItemList::getInstance()->saveLastLoginTime(7, 1'600'000'000);  // no daily gift waiting
        SoundManage::instance()->setSoundOn(true);
        // Seeded last, so a test body starts at the same point of the random sequence whatever the
        // steps above have drawn.
        engine::Random::seed(20261225);
    }
    void TearDown() override {
        CafeTest::TearDown();
        // The clock outlives the fixture; without this, later tests in the same process would
        // still run on the fixed time.
        engine::Clock::instance().setReal();
    }
    // The returned pointer lets a test prove later that leaving the mini-games resumes this very
    // scene and not a newly built title.
    engine::Scene* openTitle() {
        engine::Scene* title = HomeForm::scene();
        engine::Director::instance().replaceScene(title);
        frame(0);
        seconds(1.6f);
        return title;
    }
    // Looks only at direct children of the running scene and returns the first of type T, or null.
    // A scene must be running.
    template <class T>
    static T* running() {
        for (const auto& child : engine::Director::instance().getRunningScene()->getChildren()) {
            if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
        }
        return nullptr;
    }
    // Press and release fall in different frames, so the game is updated once while the finger is
    // down.
    static void touchAt(engine::Vec2 at) {
        auto& events = engine::Director::instance().getEventDispatcher();
        events.dispatchTouchBegan(0, at);
        frame();
        events.dispatchTouchEnded(0, at);
        frame();
    }
    // From the list (after the loading screen) into the game of that list item.
    void startGame(const char* item) {
        // A failed assertion in here only leaves this helper, not the test, so callers check their
        // game pointer before using it.
        seconds(3.1f);
        ASSERT_NE(running<MiniGame>(), nullptr);
        tap(find(item));
        frame();
        tap(find("Button_Start"));
        frame();
    }
    bool hostCalled(const std::string& method, const std::string& argument) {
        const auto& calls = host->calls();
        return std::find(calls.begin(), calls.end(), snack::HostCall{method, argument}) !=
               calls.end();
    }
    // Taking the calls empties the record. Tests therefore discard it just before leaving a
    // mini-game, so that only music started by the leaving counts.
    bool musicPlayed(const std::string& path) {
        bool found = false;
        for (const engine::AudioCall& call : audio->takeCalls())
            found |= call.op == engine::AudioOp::PlayMusic && call.path == path;
        return found;
    }
    static int coins() { return SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0); }
};

TEST_F(MiniGameScenario, EnteringFromTheTitleAndLeavingAtOnceReportsNoGame) {
    engine::Scene* title = openTitle();
    const int before = coins();
    tap(find("Img_MiniGame"));
    // Covers the change of scene and the loading screen together, the same 3.4 s that the other
    // tests split into 0.3 s and the 3.1 s of startGame.
    seconds(3.4f);
    ASSERT_NE(running<MiniGame>(), nullptr);
    (void)audio->takeCalls();
    tap(find("Button_Close"));
    seconds(0.3f);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), title);
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(hostCalled("showInterstitial", "minigame_leave"));
    EXPECT_TRUE(musicPlayed("sound/music/title.ogg"));
    // The default is true, so this passes only when false was really stored; a missing key fails.
    EXPECT_FALSE(engine::UserDefault::instance().getBoolForKey("HAS_RUN_MINIGAME", true));
}

TEST_F(MiniGameScenario, FromTheHallsMenuBarToALostGameOfHitTheMouseAndBack) {
    openCafe(2);
    engine::Scene* hallScene = engine::Director::instance().getRunningScene();
    Widget* block = nullptr;
    // The panel is looked up again after every frame, since it may not exist yet or not take
    // touches yet. The wait gives up after 600 frames and the assertion below reports it.
    for (int i = 0; i < 600 && !(block && block->isVisible() && block->isTouchEnabled()); ++i) {
        frame();
        block = find("Panel_AdBlock");
    }
    ASSERT_TRUE(block && block->isTouchEnabled()) << "the ad block's mini-game turn";
    shot("mini_scenario_hall_entry");
    const int before = coins();
    tap(block);
    seconds(0.3f);
    ASSERT_NE(engine::Director::instance().getRunningScene(), hallScene);
    startGame("Item_1");
    auto* game = running<MiniHitMouseScene>();
    ASSERT_NE(game, nullptr);
    // The player taps the bottom row now and then, and lets the rest run home.
    for (int i = 0; i < 130 && game->getState() != MiniBaseLayer::kStateOver; ++i) {
        touchAt({300, game->rowCentre(0)});
        seconds(0.97f);
        if (i == 20) shot("mini_scenario_hitmouse");
    }
    ASSERT_EQ(game->getState(), MiniBaseLayer::kStateOver);
    EXPECT_LT(game->getScore(), 40);
    seconds(1.5f);
    EXPECT_TRUE(visible("Img_Fail_Title"));
    shot("mini_scenario_hitmouse_lost");
    tap(find("Button_Quit"));
    seconds(3.3f);  // back through the loading screen to the list
    ASSERT_NE(running<MiniGame>(), nullptr);
    (void)audio->takeCalls();
    tap(find("Button_Close"));
    seconds(0.3f);
    // The hall must be the same object as before, kept alive while the mini-games ran.
    EXPECT_EQ(engine::Director::instance().getRunningScene(), hallScene);
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(hostCalled("showInterstitial", "minigame_leave"));
    EXPECT_TRUE(musicPlayed("sound/music/stations.ogg"));
}

TEST_F(MiniGameScenario, FromTheTitleToAWonGameOfFindTheCatWithItsCoinsAndPopUp) {
    engine::Scene* title = openTitle();
    const int before = coins();
    tap(find("Img_MiniGame"));
    seconds(0.3f);
    startGame("Item_2");
    auto* game = running<MiniFindCatScene>();
    ASSERT_NE(game, nullptr);
    seconds(2.45f);
    // Gives up silently after 1200 frames, which is why the rounds assert the phase afterwards.
    const auto waitForPick = [game] {
        for (int i = 0; i < 1200 && game->getPhase() != MiniFindCatScene::kPhasePick; ++i) frame();
    };
    // Returns null when no box has that state, and the callers use the result unchecked, so call
    // it only once the boxes are ready to be picked.
    const auto boxWith = [game](BOXSTATE state) -> Box* {
        for (Box* box : game->getBoxes())
            if (box->getState() == state) return box;
        return nullptr;
    };
    for (int round = 1; round <= 11; ++round) {
        waitForPick();
        ASSERT_EQ(game->getPhase(), MiniFindCatScene::kPhasePick) << round;
        touchAt(game->slotInWindow(boxWith(BOXSTATE_CAT)->getTarget()));
        ASSERT_TRUE(game->isFound()) << round;
        seconds(2.05f);
    }
    EXPECT_EQ(game->getScore(), 24);
    waitForPick();
    // A wrong pick on purpose: it ends the game, and the 24 points already scored still make it a
    // win.
    touchAt(game->slotInWindow(boxWith(BOXSTATE_EMPTY)->getTarget()));
    seconds(3.5f);
    EXPECT_TRUE(visible("Img_Success_Title"));
    shot("mini_scenario_findcat_won");
    (void)audio->takeCalls();
    tap(find("Button_Quit"));
    // Read before any further waiting, so the coins must have been paid by the tap itself and not
    // by the scene change or the pop-up.
    EXPECT_EQ(coins(), before + 50) << "paid at once";
    seconds(0.3f);
    // A won game quits straight to the title, whereas the lost one above returns to the list
    // first.
    EXPECT_EQ(engine::Director::instance().getRunningScene(), title);
    EXPECT_TRUE(hostCalled("showInterstitial", "minigame_win"));
    EXPECT_TRUE(musicPlayed("sound/music/title.ogg"));
    BuySuccessForm* popup = nullptr;
    // The pop-up is expected one level down, under the title's first child, not directly under the
    // scene.
    for (const auto& child : title->getChildren()[0]->getChildren())
        if (auto* form = dynamic_cast<BuySuccessForm*>(child.get())) popup = form;
    ASSERT_NE(popup, nullptr) << "the reward pop-up on the title";
    EXPECT_EQ(popup->getNumber(), 50);
    seconds(1.2f);
    shot("mini_scenario_reward");
    int refreshed = 0;
    // Registered only now, so that refreshes sent before the pop-up is closed are not counted.
    engine::NotificationCenter::instance().addObserver(
        this, ENotify_Refresh, [&refreshed](const std::any&) { ++refreshed; });
    tap(find("Panel_Game"));
    seconds(0.6f);
    // The observer holds a reference to a local variable and must be gone before the test returns.
    engine::NotificationCenter::instance().removeAllObservers(this);
    EXPECT_EQ(refreshed, 1);
    // Still 50 more than at the start: closing the pop-up announces the reward but does not pay it
    // again.
    EXPECT_EQ(coins(), before + 50);
}

}  // namespace
