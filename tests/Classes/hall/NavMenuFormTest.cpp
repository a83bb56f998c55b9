// [hall][NavMenuForm] the menu bar's faces, the fold-out menu, coin flights that credit each lump
// as its coin appears, the free-coin timer, video and rate rewards, back requests, the Next table
// and the banner timing. Pictures of both faces with the menu open go to $SNACK_SHOTS_DIR.
#include "hall/NavMenuForm.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "Entity/ItemList.h"
#include "bridge/RecordingHost.h"
#include "bridge/SoundManage.h"
#include "data/Permission.h"
#include "data/Player.h"
#include "data/SaveManage.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/render/LayerColor.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "frame/AlertDialog.h"
#include "frame/GameScene.h"
#include "frame/Notifications.h"
#include "frame/UIManager.h"
#include "rewards/BuySuccessForm.h"
#include "support/CafeFixture.h"

namespace {

using engine::ui::Widget;
using snack::HostCall;

constexpr double kNavClock = 1'700'000'000;

// The shared café fixture with a frozen clock (the free-coin timer and the banner cycle read
// it) and no videos unlocked, listening for the round rewards the menu bar hands on.
class NavMenuFormTest : public testing_support::CafeTest {
protected:
    void SetUp() override {
        CafeTest::SetUp();
        engine::Clock::instance().setVirtual(kNavClock);
        Permission::getInstance()->resetVideoLocks();
        engine::NotificationCenter::instance().addObserver(
            this, ENotify_Round_Reward, [this](const std::any& object) {
                if (const auto* text = std::any_cast<std::string>(&object))
                    roundRewards.push_back(*text);
            });
    }
    void TearDown() override {
        engine::NotificationCenter::instance().removeAllObservers(this);
        CafeTest::TearDown();
        engine::Clock::instance().setReal();
        Permission::getInstance()->resetVideoLocks();
    }
    NavMenuForm* open() {
        NavMenuForm* form = NavMenuForm::createInst();
        EXPECT_NE(form, nullptr);
        if (!form) return nullptr;
        scene->addChild(form, 3);
        form->showHallMenu();
        frames(2);
        return form;
    }
    // The café of the first day with its own menu bar, showing the given window.
    NavMenuForm* openInCafe(int window) {
        if (!openCafe(1)) return nullptr;
        cafe->setCurrentForm(window);
        return dynamic_cast<NavMenuForm*>(cafe->getNavForm());
    }
    static std::string text(const char* name) {
        auto* label = dynamic_cast<engine::ui::Text*>(find(name));
        return label ? label->getString() : std::string("<none>");
    }
    static int coins() { return SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0); }
    // Coins counted after each coin has appeared (every 0.2 s), then after they all land.
    static std::vector<int> creditSteps(NavMenuForm* menu, int coins, int lumps) {
        std::vector<int> seen;
        menu->playAddCoinAnimation({480, 320}, coins);
        for (int i = 0; i < lumps; ++i) {
            seconds(0.2f);
            seen.push_back(SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0));
        }
        return seen;
    }
    bool hostCalled(const std::string& method, const std::string& argument) {
        for (const HostCall& call : host->takeNewCalls())
            if (call.method == method && call.argument == argument) return true;
        return false;
    }

    // Round rewards passed on by the menu bar, in the order they arrived.
    std::vector<std::string> roundRewards;
};

TEST_F(NavMenuFormTest, FacesShowTheirButtons) {
    NavMenuForm* menu = open();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(visible("Panel_HallMenu"));
    EXPECT_TRUE(visible("Btn_Open"));
    EXPECT_FALSE(visible("Panel_GameMenu"));
    EXPECT_TRUE(visible("Img_Coin_Bg"));
    EXPECT_TRUE(visible("Panel_FreeCoin"));
    // The station face starts with back alone; next stays hidden until a station calls showNext.
    menu->showGameMenu();
    EXPECT_FALSE(visible("Panel_HallMenu"));
    EXPECT_TRUE(visible("Btn_Back"));
    EXPECT_FALSE(visible("Btn_Hall"));
    EXPECT_FALSE(visible("Btn_Next"));
    menu->showNoneMenu();
    EXPECT_FALSE(visible("Btn_Back"));
    EXPECT_FALSE(visible("Img_Coin_Bg"));
    EXPECT_FALSE(visible("Panel_AdLayout"));
    // The prize wheel's entry sits with the hall face.
    menu->showHallMenu();
    EXPECT_TRUE(visible("Panel_RoundCoin"));
    EXPECT_FALSE(visible("Img_Rate"));  // the recording host does not offer the rating
}

TEST_F(NavMenuFormTest, RefreshShowsCoinsAndAClampedDay) {
    SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 345);
    // The shown day is held between 1 and 99: a saved 150 reads "99" and a saved 0 reads "1". The
    // save itself is not what is checked, only the label.
    SaveManage::instance()->setIntSave(SAVE_ID_INT_GAME_DAYS, 150);
    NavMenuForm* menu = open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(text("Label_Coin"), "345");
    EXPECT_EQ(text("Label_Day"), "99");
    SaveManage::instance()->setIntSave(SAVE_ID_INT_GAME_DAYS, 0);
    // No frame runs between the post and the check, so the bar must redraw its labels within the
    // notification.
    engine::NotificationCenter::instance().post(ENotify_Refresh);
    EXPECT_EQ(text("Label_Day"), "1");
}

// However many coins the save holds (an edited one too), the count stays on its board, drawn
// smaller when it is long; a short count keeps its full size.
TEST_F(NavMenuFormTest, TheCoinCountStaysOnItsBoard) {
    NavMenuForm* menu = open();
    ASSERT_NE(menu, nullptr);
    for (const int coins : {0, 345, 9999999, 2147483647, -2147483647 - 1}) {
        SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, coins);
        engine::NotificationCenter::instance().post(ENotify_Refresh);
        Widget* label = find("Label_Coin");
        Widget* board = find("Img_Coin_Bg");
        ASSERT_NE(label, nullptr);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(text("Label_Coin"), std::to_string(coins));
        const engine::Rect on = label->getBoundingBox();
        const engine::Size room = board->getContentSize();
        EXPECT_GE(on.getMinX(), 60) << coins;  // clear of the coin drawn at the board's left
        EXPECT_LE(on.getMaxX(), room.width - 10) << coins;
        if (coins == 345) {
            EXPECT_EQ(label->getScaleX(), 1);
        }
    }
}

// The menu button's red dot shows exactly while its saved flag is true; a store that never held
// the flag (a save from before it) shows none. The menu was opened a moment ago, so the dot's
// own countdown does not bring it back yet.
TEST_F(NavMenuFormTest, TheMenuBadgeFollowsItsSavedFlag) {
    struct Case {
        const char* what;
        std::optional<bool> saved;
        bool shown;
    };
    for (const Case& c : {Case{"never saved", std::nullopt, false}, Case{"true", true, true},
                          Case{"false", false, false}}) {
        engine::UserDefault::instance().resetForTests();
        SaveManage::instance()->setInt64Save(SAVE_ID_INT_SHOW_MENU_LAST_TIME,
                                             static_cast<int64_t>(kNavClock) - 5);
        if (c.saved) SaveManage::instance()->setBoolSave(SAVE_ID_BOOL_IS_SHOW_MENU_POT, *c.saved);
        NavMenuForm* menu = open();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(visible("Img_Pot"), c.shown) << c.what;
        menu->removeFromParent();
    }
}

TEST_F(NavMenuFormTest, TheMenuFoldsOutAndBack) {
    SaveManage::instance()->setBoolSave(SAVE_ID_BOOL_IS_SHOW_MENU_POT, true);  // as installed
    NavMenuForm* menu = open();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(visible("Img_Pot"));
    const engine::Vec2 p = find("Btn_Open")->getPosition();
    tap(find("Btn_Open"));
    EXPECT_TRUE(menu->isMenuOpen());
    EXPECT_TRUE(visible("Btn_Close"));
    frames(70);
    EXPECT_TRUE(visible("Btn_Home"));
    EXPECT_NEAR(find("Btn_Home")->getPositionX(), p.x + 115, 0.5);
    EXPECT_TRUE(visible("Btn_SoundOn"));
    EXPECT_NEAR(find("Btn_SoundOn")->getPositionY(), p.y - 115, 0.5);
    EXPECT_FALSE(visible("Btn_SoundOff"));
    EXPECT_TRUE(visible("Btn_Capture"));
    EXPECT_NEAR(find("Btn_Capture")->getPositionY(), p.y - 230, 0.5);
    const engine::Vec2 setHome = Form::getHomePosition(find("Btn_Set"));
    EXPECT_TRUE(visible("Btn_Set"));
    EXPECT_NEAR(find("Btn_Set")->getPositionX(), setHome.x + 345, 0.5);
    EXPECT_FALSE(SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_SHOW_MENU_POT, true));
    EXPECT_FALSE(visible("Img_Pot"));
    tap(find("Btn_Close"));
    EXPECT_FALSE(menu->isMenuOpen());
    frames(70);
    EXPECT_FALSE(visible("Btn_Home"));
    EXPECT_FALSE(visible("Btn_Set"));
    EXPECT_NEAR(find("Btn_Set")->getPositionX(), setHome.x, 0.5);
    EXPECT_FALSE(visible("Btn_Capture"));
    EXPECT_TRUE(visible("Btn_Open"));
}

TEST_F(NavMenuFormTest, ATouchElsewhereClosesTheOpenMenu) {
    NavMenuForm* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->showMenu();
    frames(70);
    auto& events = engine::Director::instance().getEventDispatcher();
    // Sends a raw touch to a point in the scene, since tap needs a widget. The menu counts as
    // closed at once, before its folding animation has had a frame.
    events.dispatchTouchBegan(0, {480, 300});
    events.dispatchTouchEnded(0, {480, 300});
    EXPECT_FALSE(menu->isMenuOpen());
}

TEST_F(NavMenuFormTest, SoundSwitchesTurnSoundOffAndOn) {
    NavMenuForm* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->showMenu();
    frames(70);
    tap(find("Btn_SoundOn"));
    // Each switch is given 35 frames before the buttons are checked, and the second tap needs the
    // other button to be out by then.
    frames(35);
    EXPECT_FALSE(SoundManage::instance()->isSoundOn());
    EXPECT_FALSE(visible("Btn_SoundOn"));
    EXPECT_TRUE(visible("Btn_SoundOff"));
    tap(find("Btn_SoundOff"));
    frames(35);
    EXPECT_TRUE(SoundManage::instance()->isSoundOn());
    // The default here is false, so a true result proves that the switch was saved and not just
    // set in memory.
    EXPECT_TRUE(SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_SOUND_ON, false));
}

TEST_F(NavMenuFormTest, CoinsFlyInLumpsCreditedAsTheyAppear) {
    NavMenuForm* menu = open();
    ASSERT_NE(menu, nullptr);
    // From an empty purse 27 splits into 10, 10 and 7, giving totals of 10, 20 and 27. The save
    // grows as each coin appears, while the label is checked only after the flight has ended.
    EXPECT_EQ(creditSteps(menu, 27, 3), (std::vector<int>{10, 20, 27}));
    frames(120);
    EXPECT_EQ(text("Label_Coin"), "27");
    SoundManage::instance()->takePlayedSounds();
    // Starts from the 27 already held: 1234 goes as 1000 and 234, so the totals are 1027 and 1261.
    // Larger sums use larger lumps, which keeps the number of coins small.
    EXPECT_EQ(creditSteps(menu, 1234, 2), (std::vector<int>{1027, 1261}));
    frames(120);
    EXPECT_EQ(text("Label_Coin"), "1261");
    // One sound per lump: the list was emptied after the first flight, so two entries match the
    // two coins of the second.
    EXPECT_EQ(SoundManage::instance()->takePlayedSounds(), (std::vector<int>{73, 73}));
}

TEST_F(NavMenuFormTest, FreeCoinsWaitThreeMinutesAndAVideo) {
    SaveManage::instance()->setIntSave(SAVE_ID_INT_FREE_COIN_LAST_TIME,
                                       static_cast<int>(kNavClock));
    NavMenuForm* menu = open();
    ASSERT_NE(menu, nullptr);
    Widget* button = Widget::seekWidgetByName(find("Panel_FreeCoin"), "Btn_FreeCoin");
    EXPECT_EQ(text("Txt_FreeTime"), "3:00");
    EXPECT_TRUE(visible("Img_FreeTimeBg"));
    EXPECT_FALSE(button->isEnabled());
    engine::Clock::instance().advance(180);
    frames(65);
    EXPECT_EQ(text("Txt_FreeTime"), "No video yet");
    EXPECT_TRUE(visible("Img_FreeCoinSd"));
    EXPECT_FALSE(button->isEnabled());
    host->answer("isHaveInspiration", true);
    menu->refresh({});
    EXPECT_EQ(text("Txt_FreeTime"), "");
    EXPECT_FALSE(visible("Img_FreeTimeBg"));  // no empty pill under a button ready to play
    EXPECT_TRUE(find("Txt_FreeTime")->isVisibleInTree());  // the text stays, empty
    EXPECT_FALSE(visible("Img_FreeCoinSd"));
    EXPECT_TRUE(button->isEnabled());
    (void)host->takeNewCalls();
    tap(button);
    EXPECT_TRUE(hostCalled("showInspiration", "free_coin_video"));
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_FREE_COIN_LAST_TIME, 0),
              static_cast<int>(kNavClock) + 180);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(visible("Img_FreeTimeBg"));  // the clock runs again
}

TEST_F(NavMenuFormTest, VideoRewardsByAdPosition) {
    NavMenuForm* menu = open();
    ASSERT_NE(menu, nullptr);
    auto& center = engine::NotificationCenter::instance();
    center.post(ENotify_IncentiveAd_Reward, std::string("free_coin_video"));
    center.post(ENotify_IncentiveAd_Reward, std::string("gift_box_video"));
    EXPECT_EQ(coins(), 30);
    frames(15);
    auto* popup =
        dynamic_cast<BuySuccessForm*>(UIManager::instance()->findForm(WINDOW_ID_BUY_SUCCESS));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getNumber(), 15);
    center.post(ENotify_IncentiveAd_Reward, std::string("coin_round_video"));
    // the wheel finds the record again by the placement it is handed (and pays its prize itself,
    // even when closed, once a wheel has been opened in this run)
    EXPECT_EQ(roundRewards, std::vector<std::string>{"coin_round_video"});
    const int afterWheel = coins();
    center.post(ENotify_IncentiveAd_Reward, std::string("no_such_video"));
    center.post(ENotify_IncentiveAd_Reward, 19);  // not a position text
    EXPECT_EQ(coins(), afterWheel);
    const Decoration* locked = nullptr;
    for (const Decoration& d : ItemList::getInstance()->getAllDecorations())
        if (d.isLock == 1 && !locked) locked = &d;
    ASSERT_NE(locked, nullptr);
    menu->setPreVedioKey(locked->key);
    center.post(ENotify_IncentiveAd_Reward, std::string("unlock_item_video"));
    EXPECT_TRUE(Permission::getInstance()->isVideoUnlock(locked->key));
    EXPECT_FALSE(menu->getIsEnabledBack());
    frames(15);
    EXPECT_TRUE(menu->getIsEnabledBack());
}

TEST_F(NavMenuFormTest, RatingPaysOnce) {
    open();
    engine::NotificationCenter::instance().post(ENotify_RateGame_Reward);
    frames(15);
    // The second post must pay nothing: the first has stored the rating as done, and the total
    // stays at 100.
    engine::NotificationCenter::instance().post(ENotify_RateGame_Reward);
    frames(15);
    EXPECT_EQ(coins(), 100);
    EXPECT_TRUE(SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_RATE_OK, false));
}

// The rating's pop-up shows the rating reward's own picture, without an amount.
TEST_F(NavMenuFormTest, TheRatingRewardShowsItsOwnPicture) {
    open();
    engine::NotificationCenter::instance().post(ENotify_RateGame_Reward);
    frames(15);
    auto* popup = UIManager::instance()->find<BuySuccessForm>(WINDOW_ID_BUY_SUCCESS);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getNumber(), 0);
    auto* icon = dynamic_cast<engine::ui::ImageView*>(Widget::seekWidgetByName(popup, "Img_Icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getTextureFile(), "imgs/common/ui_reward_5.png");
    EXPECT_FLOAT_EQ(icon->getScale(), 1.0f);
    EXPECT_FALSE(Widget::seekWidgetByName(popup, "Img_Title")->isVisible());
}

TEST_F(NavMenuFormTest, BackInTheHallAsksToLeaveForTheTitle) {
    NavMenuForm* menu = openInCafe(WINDOW_ID_HALL);
    ASSERT_NE(menu, nullptr);
    (void)host->takeNewCalls();
    // The back request comes as a notification here, while the station test calls goBackFrom
    // directly. In the hall it asks question 10 and shows an interstitial.
    engine::NotificationCenter::instance().post(ENotify_Finish_GoBackMenu);
    frames(20);
    auto* box = dynamic_cast<AlertDialog*>(UIManager::instance()->findForm(WINDOW_ID_ALERT));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMsgID(), 10);
    EXPECT_TRUE(hostCalled("showInterstitial", "leave_question"));
    tap(find("Btn_Yes"));
    frames(30);
    EXPECT_EQ(GameScene::running(), nullptr);  // the title scene took over
}

TEST_F(NavMenuFormTest, BackInAStationAsksToThrowTheSnackAway) {
    NavMenuForm* menu = openInCafe(WINDOW_ID_PIZZA_SAUCE);
    ASSERT_NE(menu, nullptr);
    // Back is blocked for half a second, 30 frames, so the first request opens no question; after
    // 35 frames the same call does.
    menu->delayEnableBack(0.5f);
    menu->goBackFrom({});
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_ALERT), nullptr);
    frames(35);
    // A snack in the making, so that its return to 0 after "yes" can be seen. The café itself goes
    // on and only the window changes to the hall.
    Player::getInstance()->snackType = 5;
    menu->goBackFrom({});
    frames(20);
    auto* box = dynamic_cast<AlertDialog*>(UIManager::instance()->findForm(WINDOW_ID_ALERT));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMsgID(), 1);
    tap(find("Btn_Yes"));
    frames(30);
    EXPECT_EQ(Player::getInstance()->snackType, 0);
    EXPECT_EQ(GameScene::running()->getCurrentForm(), WINDOW_ID_HALL);
}

TEST_F(NavMenuFormTest, NextCallsTheStationOrFollowsTheTable) {
    NavMenuForm* menu = openInCafe(WINDOW_ID_COFFEE_GRIND);
    ASSERT_NE(menu, nullptr);
    menu->showGameMenu();
    int calls = 0;
    // A position of 0 asks for the default place, 80 in from the right edge; a later call with 300
    // is taken as given.
    menu->showNext([&calls] { ++calls; }, 0);
    Widget* next = find("Btn_Next");
    EXPECT_TRUE(next->isVisible());
    EXPECT_FLOAT_EQ(next->getPositionX(), menu->getWindowSize().width - 80);
    tap(next);
    // The tap hides the button and raises the touch cover at once, and the callback runs within
    // the next 35 frames. Hiding it first keeps a second tap from calling the station twice.
    EXPECT_FALSE(next->isVisible());
    EXPECT_TRUE(visible("Panel_TouchEnabled"));
    frames(35);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(visible("Panel_TouchEnabled"));
    // With no callback, next follows the table from the current window: grinding leads to boiling.
    menu->showNext({}, 300);
    EXPECT_FLOAT_EQ(next->getPositionX(), 300);
    menu->onGameNextCallback();
    EXPECT_EQ(GameScene::running()->getCurrentForm(), WINDOW_ID_COFFEE_BOIL);
    int served = 0;
    engine::NotificationCenter::instance().addObserver(this, ENotify_Role_ShowSnake,
                                                       [&served](const std::any&) { ++served; });
    // The end of a row in the table: decorating the donut leads back to the hall and posts the
    // serving notification exactly once.
    GameScene::running()->setCurrentForm(WINDOW_ID_DONUT_DECORATE);
    menu->onGameNextCallback();
    EXPECT_EQ(GameScene::running()->getCurrentForm(), WINDOW_ID_HALL);
    EXPECT_EQ(served, 1);
    GameScene::running()->setCurrentForm(WINDOW_ID_CUPCAKE_DECORATE);
    menu->showNext({}, 300);
    // The cupcake's decorating window overrides the position: although 300 is passed, the button
    // stands 200 in from the right edge.
    EXPECT_FLOAT_EQ(next->getPositionX(), menu->getWindowSize().width - 200);
}

TEST_F(NavMenuFormTest, TheGiftBoxSpringsUpWhenAVideoIsReady) {
    // The host's answer is set before the bar is built, so a video is ready when the gift box is
    // asked for.
    host->answer("isHaveInspiration", true);
    NavMenuForm* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->showAdPanelWith(0);
    frames(2);
    Widget* block = find("Panel_AdBlock");
    ASSERT_TRUE(block->isVisible());
    // The block carries the panel's argument as its tag, here 0.
    EXPECT_EQ(block->getTag(), 0);
    EXPECT_NE(block->getChildByTag(100), nullptr);
    frames(40);  // the skeleton's event makes it touchable
    (void)host->takeNewCalls();
    tap(block);
    frames(15);
    EXPECT_TRUE(hostCalled("showInspiration", "gift_box_video"));
    EXPECT_EQ(menu->getAdMode(), 1);
}

TEST_F(NavMenuFormTest, ThreeBannerTouchesStopTheBannerCycle) {
    open();
    auto& center = engine::NotificationCenter::instance();
    (void)host->takeNewCalls();
    center.post(ENotify_Banner_Fresh, 1);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_BANNER_TOUCH_COUNT, 0), 1);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_BOOL_IS_CLOSE_BANNER, 0), 1);
    // Checks at 59 seconds, then at 60.5 after 90 more frames, so the pause is a minute long. The
    // first check also takes the calls so far, so the second sees only the last stretch.
    frames(60 * 59);
    EXPECT_FALSE(hostCalled("showBanner", "main_banner"));
    frames(90);
    EXPECT_TRUE(hostCalled("showBanner", "main_banner"));
    center.post(ENotify_Banner_Fresh, 1);
    center.post(ENotify_Banner_Fresh, 1);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_BANNER_TOUCH_COUNT, 0), 3);
    (void)host->takeNewCalls();
    // After the third touch 130 seconds pass, more than two of the pauses above, without a new
    // banner.
    frames(60 * 130);
    EXPECT_FALSE(hostCalled("showBanner", "main_banner"));
}

// Both faces drawn in the software frame over the café's sky colour: the hall face with the
// fold-out menu open and the gift box up, and the station face with back and next.
class NavMenuPictureTest : public NavMenuFormTest {
protected:
    void SetUp() override {
        NavMenuFormTest::SetUp();
        host->answer("isHaveInspiration", true);
        SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 1250);
        SaveManage::instance()->setIntSave(SAVE_ID_INT_GAME_DAYS, 3);
        SaveManage::instance()->setIntSave(SAVE_ID_INT_FREE_COIN_LAST_TIME,
                                           static_cast<int>(kNavClock) - 60);
        scene->addChild(engine::LayerColor::create({120, 230, 240, 255}), -1);
        menu = NavMenuForm::createInst();
        ASSERT_NE(menu, nullptr);
        scene->addChild(menu, 3);
    }
    NavMenuForm* menu = nullptr;
};

TEST_F(NavMenuPictureTest, HallFaceWithTheMenuOpen) {
    menu->showHallMenu();
    menu->showAdPanelWith(0);
    frames(60);
    shot("navmenu_hall_closed");
    menu->showMenu();
    frames(90);
    shot("navmenu_hall");
    const engine::Rect home = Widget::seekWidgetByName(menu, "Btn_Home")->getWorldRect();
    // World heights count from the bottom and picture rows from the top, hence 639 minus the
    // height in a frame 640 high: a middle at 500 gives row 139, and 18 less is row 121. The
    // sample lies 28 left of and 18 above the button's middle.
    const engine::Color4B face =
        pixel(static_cast<int>(home.getMidX()) - 28, 639 - static_cast<int>(home.getMidY()) - 18);
    EXPECT_GT(face.b, face.r);  // the sky-blue home button is out
}

TEST_F(NavMenuPictureTest, StationFaceWithBackAndNext) {
    menu->showGameMenu();
    // An empty function that does nothing still counts as a callback; the 0 puts the button at its
    // default place.
    menu->showNext([] {}, 0);
    frames(20);
    shot("navmenu_station");
    const engine::Rect back = Widget::seekWidgetByName(menu, "Btn_Back")->getWorldRect();
    const engine::Color4B face =
        pixel(static_cast<int>(back.getMidX()) - 28, 639 - static_cast<int>(back.getMidY()) - 18);
    EXPECT_GT(face.b, face.r);
}

}  // namespace
