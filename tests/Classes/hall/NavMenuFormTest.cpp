// [hall][NavMenuForm] the menu bar's faces, the fold-out menu, coin flights that credit each lump
// as its coin appears, the free-coin timer, video and rate rewards, back requests, the Next table
// and the banner timing. Pictures of both faces with the menu open are saved when
// SNACK_NAVMENU_SHOT names a folder.
#include "hall/NavMenuForm.h"

#include <cstdlib>

#include "Entity/ItemList.h"
#include "Entity/SoundList.h"
#include "app/ContentForms.h"
#include "app/GameScene.h"
#include "bridge/HostActivity.h"
#include "bridge/RecordingHost.h"
#include "bridge/SoundManage.h"
#include "data/Permission.h"
#include "data/Player.h"
#include "data/SaveManage.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "frame/AlertDialog.h"
#include "frame/Notifications.h"
#include "frame/UIManager.h"
#include "rewards/BuySuccessForm.h"
#include "support/GameResources.h"
#include "support/TempDir.h"

namespace {

using engine::ui::Widget;
using snack::HostCall;
using snack::RecordingHost;

constexpr double kNow = 1'700'000'000;

// Saved state in a fresh folder, the shipped sound table, a recording host and a frozen clock.
struct MenuWorld {
    void setUp() {
        engine::FileUtils::instance().setWritablePath(dir.path());
        engine::UserDefault::instance().resetForTests();
        engine::Clock::instance().setVirtual(kNow);
        SoundManage::instance()->resetForTests(SoundList::getInstance());
        auto owned = std::make_unique<RecordingHost>();
        host = owned.get();
        snack::HostActivity::install(std::move(owned));
        Player::getInstance()->reset();
        Permission::getInstance()->resetVideoLocks();
    }
    void tearDown() {
        snack::HostActivity::install(nullptr);
        engine::UserDefault::instance().resetForTests();
        engine::Clock::instance().setReal();
        Player::getInstance()->reset();
        Permission::getInstance()->resetVideoLocks();
    }
    testing_support::TempDir dir;
    RecordingHost* host = nullptr;
};

class NavMenuFormTest : public testing_support::GameResourcesTest {
protected:
    void SetUp() override {
        GameResourcesTest::SetUp();
        world.setUp();
        engine::NotificationCenter::instance().addObserver(
            this, ENotify_Round_Reward, [this](const std::any& object) {
                if (const auto* text = std::any_cast<std::string>(&object))
                    roundRewards.push_back(*text);
            });
    }
    void TearDown() override {
        engine::NotificationCenter::instance().removeAllObservers(this);
        snack::ContentForms::unregisterMaker(WINDOW_ID_NAV_MENU);
        GameResourcesTest::TearDown();
        world.tearDown();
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
    // A café scene whose menu bar is ours, showing the given window.
    NavMenuForm* openInCafe(int window) {
        snack::ContentForms::registerMaker(WINDOW_ID_NAV_MENU,
                                           [] { return NavMenuForm::createInst(); });
        GameScene* cafe = GameScene::create();
        engine::Director::instance().replaceScene(cafe);
        frame(0);
        cafe->setCurrentForm(window);
        return dynamic_cast<NavMenuForm*>(cafe->getNavForm());
    }
    static Widget* find(const char* name) {
        return Widget::seekWidgetByName(engine::Director::instance().getRunningScene(), name);
    }
    static bool visible(const char* name) {
        Widget* w = find(name);
        return w && w->isVisible();
    }
    static std::string text(const char* name) {
        auto* label = dynamic_cast<engine::ui::Text*>(find(name));
        return label ? label->getString() : std::string("<none>");
    }
    static void tap(Widget* w) {
        ASSERT_NE(w, nullptr);
        const engine::Rect r = w->getWorldRect();
        auto& events = engine::Director::instance().getEventDispatcher();
        events.dispatchTouchBegan(0, {r.getMidX(), r.getMidY()});
        frame();
        events.dispatchTouchEnded(0, {r.getMidX(), r.getMidY()});
        frame();
    }
    static int coins() { return SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0); }
    bool hostCalled(const std::string& method, const std::string& argument) {
        for (const HostCall& call : world.host->takeNewCalls())
            if (call.method == method && call.argument == argument) return true;
        return false;
    }

    MenuWorld world;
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
    menu->showGameMenu();
    EXPECT_FALSE(visible("Panel_HallMenu"));
    EXPECT_TRUE(visible("Btn_Back"));
    EXPECT_FALSE(visible("Btn_Hall"));
    EXPECT_FALSE(visible("Btn_Next"));
    menu->showNoneMenu();
    EXPECT_FALSE(visible("Btn_Back"));
    EXPECT_FALSE(visible("Img_Coin_Bg"));
    EXPECT_FALSE(visible("Panel_AdLayout"));
    // The screens that are not in the game yet keep their entries hidden.
    menu->showHallMenu();
    EXPECT_FALSE(visible("Img_Rate"));
    EXPECT_FALSE(visible("Panel_RoundCoin"));
}

TEST_F(NavMenuFormTest, RefreshShowsCoinsAndAClampedDay) {
    SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 345);
    SaveManage::instance()->setIntSave(SAVE_ID_INT_GAME_DAYS, 150);
    NavMenuForm* menu = open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(text("Label_Coin"), "345");
    EXPECT_EQ(text("Label_Day"), "99");
    SaveManage::instance()->setIntSave(SAVE_ID_INT_GAME_DAYS, 0);
    engine::NotificationCenter::instance().post(ENotify_Refresh);
    EXPECT_EQ(text("Label_Day"), "1");
}

TEST_F(NavMenuFormTest, TheMenuFoldsOutAndBack) {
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
    EXPECT_FALSE(visible("Btn_Capture"));  // no photo screen yet
    EXPECT_FALSE(visible("Btn_Set"));      // no settings screen yet
    EXPECT_FALSE(SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_SHOW_MENU_POT, true));
    EXPECT_FALSE(visible("Img_Pot"));
    tap(find("Btn_Close"));
    EXPECT_FALSE(menu->isMenuOpen());
    frames(70);
    EXPECT_FALSE(visible("Btn_Home"));
    EXPECT_TRUE(visible("Btn_Open"));
}

TEST_F(NavMenuFormTest, ATouchElsewhereClosesTheOpenMenu) {
    NavMenuForm* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->showMenu();
    frames(70);
    auto& events = engine::Director::instance().getEventDispatcher();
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
    frames(35);
    EXPECT_FALSE(SoundManage::instance()->isSoundOn());
    EXPECT_FALSE(visible("Btn_SoundOn"));
    EXPECT_TRUE(visible("Btn_SoundOff"));
    tap(find("Btn_SoundOff"));
    frames(35);
    EXPECT_TRUE(SoundManage::instance()->isSoundOn());
    EXPECT_TRUE(SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_SOUND_ON, false));
}

// Coins counted after each coin has appeared (every 0.2 s), then after they all land.
std::vector<int> creditSteps(NavMenuForm* menu, int coins, int lumps) {
    std::vector<int> seen;
    menu->playAddCoinAnimation({480, 320}, coins);
    for (int i = 0; i < lumps; ++i) {
        for (int f = 0; f < 12; ++f) engine::Director::instance().mainLoop(1.0f / 60);
        seen.push_back(SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0));
    }
    return seen;
}

TEST_F(NavMenuFormTest, CoinsFlyInLumpsCreditedAsTheyAppear) {
    NavMenuForm* menu = open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(creditSteps(menu, 27, 3), (std::vector<int>{10, 20, 27}));
    frames(120);
    EXPECT_EQ(text("Label_Coin"), "27");
    SoundManage::instance()->takePlayedSounds();
    EXPECT_EQ(creditSteps(menu, 1234, 2), (std::vector<int>{1027, 1261}));
    frames(120);
    EXPECT_EQ(text("Label_Coin"), "1261");
    EXPECT_EQ(SoundManage::instance()->takePlayedSounds(), (std::vector<int>{73, 73}));
}

TEST_F(NavMenuFormTest, FreeCoinsWaitThreeMinutesAndAVideo) {
    SaveManage::instance()->setIntSave(SAVE_ID_INT_FREE_COIN_LAST_TIME, static_cast<int>(kNow));
    NavMenuForm* menu = open();
    ASSERT_NE(menu, nullptr);
    Widget* button = Widget::seekWidgetByName(find("Panel_FreeCoin"), "Btn_FreeCoin");
    EXPECT_EQ(text("Txt_FreeTime"), "3:00");
    EXPECT_FALSE(button->isEnabled());
    engine::Clock::instance().advance(180);
    frames(65);
    EXPECT_EQ(text("Txt_FreeTime"), "No video yet");
    EXPECT_TRUE(visible("Img_FreeCoinSd"));
    EXPECT_FALSE(button->isEnabled());
    world.host->answer("isHaveInspiration", true);
    menu->refresh({});
    EXPECT_EQ(text("Txt_FreeTime"), "");
    EXPECT_FALSE(visible("Img_FreeCoinSd"));
    EXPECT_TRUE(button->isEnabled());
    (void)world.host->takeNewCalls();
    tap(button);
    EXPECT_TRUE(hostCalled("showInspiration", "free_coin_video"));
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_FREE_COIN_LAST_TIME, 0),
              static_cast<int>(kNow) + 180);
    EXPECT_FALSE(button->isEnabled());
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
    EXPECT_EQ(roundRewards.size(), 1u);
    center.post(ENotify_IncentiveAd_Reward, std::string("no_such_video"));
    center.post(ENotify_IncentiveAd_Reward, 19);  // not a position text
    EXPECT_EQ(coins(), 30);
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
    engine::NotificationCenter::instance().post(ENotify_RateGame_Reward);
    frames(15);
    EXPECT_EQ(coins(), 100);
    EXPECT_TRUE(SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_RATE_OK, false));
}

TEST_F(NavMenuFormTest, BackInTheHallAsksToLeaveForTheTitle) {
    NavMenuForm* menu = openInCafe(WINDOW_ID_HALL);
    ASSERT_NE(menu, nullptr);
    (void)world.host->takeNewCalls();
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
    menu->delayEnableBack(0.5f);
    menu->goBackFrom({});
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_ALERT), nullptr);
    frames(35);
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
    menu->showNext([&calls] { ++calls; }, 0);
    Widget* next = find("Btn_Next");
    EXPECT_TRUE(next->isVisible());
    EXPECT_FLOAT_EQ(next->getPositionX(), menu->getWindowSize().width - 80);
    tap(next);
    EXPECT_FALSE(next->isVisible());
    EXPECT_TRUE(visible("Panel_TouchEnabled"));
    frames(35);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(visible("Panel_TouchEnabled"));
    menu->showNext({}, 300);
    EXPECT_FLOAT_EQ(next->getPositionX(), 300);
    menu->onGameNextCallback();
    EXPECT_EQ(GameScene::running()->getCurrentForm(), WINDOW_ID_COFFEE_BOIL);
    int served = 0;
    engine::NotificationCenter::instance().addObserver(this, ENotify_Role_ShowSnake,
                                                       [&served](const std::any&) { ++served; });
    GameScene::running()->setCurrentForm(WINDOW_ID_DONUT_DECORATE);
    menu->onGameNextCallback();
    EXPECT_EQ(GameScene::running()->getCurrentForm(), WINDOW_ID_HALL);
    EXPECT_EQ(served, 1);
    GameScene::running()->setCurrentForm(WINDOW_ID_CUPCAKE_DECORATE);
    menu->showNext({}, 300);
    EXPECT_FLOAT_EQ(next->getPositionX(), menu->getWindowSize().width - 200);
}

TEST_F(NavMenuFormTest, TheGiftBoxSpringsUpWhenAVideoIsReady) {
    world.host->answer("isHaveInspiration", true);
    NavMenuForm* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->showAdPanelWith(0);
    frames(2);
    Widget* block = find("Panel_AdBlock");
    ASSERT_TRUE(block->isVisible());
    EXPECT_EQ(block->getTag(), 0);
    EXPECT_NE(block->getChildByTag(100), nullptr);
    frames(40);  // the skeleton's event makes it touchable
    (void)world.host->takeNewCalls();
    tap(block);
    frames(15);
    EXPECT_TRUE(hostCalled("showInspiration", "gift_box_video"));
    EXPECT_EQ(menu->getAdMode(), 1);
}

TEST_F(NavMenuFormTest, ThreeBannerTouchesStopTheBannerCycle) {
    open();
    auto& center = engine::NotificationCenter::instance();
    (void)world.host->takeNewCalls();
    center.post(ENotify_Banner_Fresh, 1);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_BANNER_TOUCH_COUNT, 0), 1);
    EXPECT_TRUE(SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_CLOSE_BANNER, false));
    frames(60 * 59);
    EXPECT_FALSE(hostCalled("showBanner", "main_banner"));
    frames(90);
    EXPECT_TRUE(hostCalled("showBanner", "main_banner"));
    center.post(ENotify_Banner_Fresh, 1);
    center.post(ENotify_Banner_Fresh, 1);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_BANNER_TOUCH_COUNT, 0), 3);
    (void)world.host->takeNewCalls();
    frames(60 * 130);
    EXPECT_FALSE(hostCalled("showBanner", "main_banner"));
}

// Both faces drawn in the software frame over the café's sky colour: the hall face with the
// fold-out menu open and the gift box up, and the station face with back and next.
class NavMenuPictureTest : public testing_support::RenderTest {
protected:
    void SetUp() override {
        openTarget(960, 640, 960, 640);
        engine::FileUtils& files = engine::FileUtils::instance();
        if (const char* root = std::getenv("SNACK_RES_ROOT")) files.setResourceRoot(root);
        files.setSearchPaths({"res"});
        world.setUp();
        world.host->answer("isHaveInspiration", true);
        SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 1250);
        SaveManage::instance()->setIntSave(SAVE_ID_INT_GAME_DAYS, 3);
        SaveManage::instance()->setIntSave(SAVE_ID_INT_FREE_COIN_LAST_TIME,
                                           static_cast<int>(kNow) - 60);
        engine::Director::instance().runWithScene(scene.get());
        engine::Director::instance().mainLoop(0);
        scene->addChild(engine::LayerColor::create({120, 230, 240, 255}), -1);
        menu = NavMenuForm::createInst();
        ASSERT_NE(menu, nullptr);
        scene->addChild(menu, 3);
    }
    void TearDown() override {
        closeTarget();
        world.tearDown();
        engine::FileUtils::instance().resetForTests();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::instance().mainLoop(1.0f / 60);
    }
    void save(const char* name) {
        if (const char* folder = std::getenv("SNACK_NAVMENU_SHOT"))
            engine::saveScreenshot(renderer, std::string(folder) + "/" + name);
    }
    MenuWorld world;
    NavMenuForm* menu = nullptr;
};

TEST_F(NavMenuPictureTest, HallFaceWithTheMenuOpen) {
    menu->showHallMenu();
    menu->showAdPanelWith(0);
    frames(60);
    render();
    save("navmenu_hall_closed.png");
    menu->showMenu();
    frames(90);
    render();
    save("navmenu_hall.png");
    const engine::Rect home = Widget::seekWidgetByName(menu, "Btn_Home")->getWorldRect();
    const engine::Color4B face =
        pixel(static_cast<int>(home.getMidX()) - 28, 639 - static_cast<int>(home.getMidY()) - 18);
    EXPECT_GT(face.b, face.r);  // the sky-blue home button is out
}

TEST_F(NavMenuPictureTest, StationFaceWithBackAndNext) {
    menu->showGameMenu();
    menu->showNext([] {}, 0);
    frames(20);
    render();
    save("navmenu_station.png");
    const engine::Rect back = Widget::seekWidgetByName(menu, "Btn_Back")->getWorldRect();
    const engine::Color4B face =
        pixel(static_cast<int>(back.getMidX()) - 28, 639 - static_cast<int>(back.getMidY()) - 18);
    EXPECT_GT(face.b, face.r);
}

}  // namespace
