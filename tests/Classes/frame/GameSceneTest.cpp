// [app][GameScene] the content form swap: the hall at once, every other screen after the 1.3 s
// loading screen, the guide and menu hidden meanwhile, music and the banner after each swap.
#include "frame/GameScene.h"

#include <gtest/gtest.h>

#include "bridge/RecordingHost.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Director.h"
#include "frame/ContentForms.h"
#include "frame/GameMenu.h"
#include "support/CafeServices.h"
#include "support/GameFrame.h"
#include "support/TempDir.h"

namespace {

using engine::AudioOp;

struct FakeMenu : GameMenu {
    FakeMenu() : GameMenu(WINDOW_ID_NAV_MENU) {}
    void showHallMenu() override { faces.push_back("hall"); }
    void showGameMenu() override { faces.push_back("game"); }
    std::vector<std::string> faces;
};

struct FakeScreen : Form {
    explicit FakeScreen(WINDOW_ID id) : Form(id) {}
    void onEnter() override {
        Form::onEnter();
        ++entered;
    }
    int entered = 0;
};

class GameSceneTest : public testing_support::GameFrameTest {
protected:
    void SetUp() override {
        GameFrameTest::SetUp();
        services_ = std::make_unique<testing_support::RecordedServices>(data.path());
        audio = services_->audio();
        host = services_->host();
        snack::ContentForms::registerMaker(WINDOW_ID_NAV_MENU, [this] {
            menu = makeForm<FakeMenu>();
            return menu;
        });
        snack::ContentForms::registerMaker(WINDOW_ID_HALL, [this] {
            hall = makeForm<FakeScreen>(WINDOW_ID_HALL);
            return hall;
        });
        snack::ContentForms::registerMaker(
            WINDOW_ID_PIZZA_SAUCE, [] { return makeForm<FakeScreen>(WINDOW_ID_PIZZA_SAUCE); });
    }
    void TearDown() override {
        for (WINDOW_ID id : {WINDOW_ID_NAV_MENU, WINDOW_ID_HALL, WINDOW_ID_PIZZA_SAUCE}) {
            snack::ContentForms::unregisterMaker(id);
        }
        services_.reset();
        GameFrameTest::TearDown();
    }
    GameScene* startCafe() {
        GameScene* cafe = GameScene::create();
        engine::Director::instance().replaceScene(cafe);
        frame();
        return cafe;
    }
    std::vector<std::string> musicPlayed() {
        std::vector<std::string> music;
        for (const auto& call : audio->takeCalls()) {
            if (call.op == AudioOp::PlayMusic) music.push_back(call.path);
        }
        return music;
    }

    testing_support::TempDir data;
    std::unique_ptr<testing_support::RecordedServices> services_;
    engine::RecordingAudio* audio = nullptr;
    snack::RecordingHost* host = nullptr;
    FakeMenu* menu = nullptr;
    FakeScreen* hall = nullptr;
};

TEST_F(GameSceneTest, TheHallComesAtOnceWithItsMusicAndTheBanner) {
    GameScene* cafe = startCafe();
    EXPECT_EQ(cafe->getContentForm(), hall);
    EXPECT_EQ(hall->getLocalZOrder(), 1);
    EXPECT_EQ(menu->faces, (std::vector<std::string>{"hall"}));
    EXPECT_EQ(musicPlayed(), (std::vector<std::string>{"sound/music/hall.ogg"}));
    bool banner = false;
    for (const auto& call : host->takeNewCalls()) banner |= call.method == "showBanner";
    EXPECT_TRUE(banner);
    // Showing the hall again takes it out and puts it back.
    cafe->showWinForm(WINDOW_ID_HALL);
    EXPECT_EQ(hall->entered, 2);
}

TEST_F(GameSceneTest, AStationWaitsBehindTheLoadingScreen) {
    GameScene* cafe = startCafe();
    (void)musicPlayed();
    cafe->showWinForm(WINDOW_ID_PIZZA_SAUCE);
    ASSERT_NE(cafe->getContentForm(), nullptr);
    EXPECT_EQ(cafe->getContentForm()->getWindowID(), WINDOW_ID_GAME_LOADING);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(cafe->getCurrentForm(), WINDOW_ID_PIZZA_SAUCE);
    frames(77);  // 1.3 s less a frame
    EXPECT_EQ(cafe->getContentForm()->getWindowID(), WINDOW_ID_GAME_LOADING);
    frames(2);
    EXPECT_EQ(cafe->getContentForm()->getWindowID(), WINDOW_ID_PIZZA_SAUCE);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->faces.back(), "game");
    EXPECT_EQ(musicPlayed(), (std::vector<std::string>{"sound/music/stations.ogg"}));
    EXPECT_NE(hall->getParent(), cafe);  // kept by the scene, not shown
}

TEST_F(GameSceneTest, OutOfRangeIdsAreIgnoredAndUnknownOnesLeaveNoContent) {
    GameScene* cafe = startCafe();
    cafe->showWinForm(-1);
    cafe->showWinForm(47);
    EXPECT_EQ(cafe->getContentForm(), hall);
    cafe->showWinForm(7);
    frames(80);
    EXPECT_EQ(cafe->getContentForm(), nullptr);
    EXPECT_TRUE(menu->isVisible());
    // A window that has a form but is no content (the menu bar's own) is not built as content.
    GameMenu* bar = menu;
    cafe->showWinForm(WINDOW_ID_NAV_MENU);
    frames(80);
    EXPECT_EQ(cafe->getContentForm(), nullptr);
    EXPECT_EQ(menu, bar);
}

TEST_F(GameSceneTest, LoadingScreenLooksRightOnWideAndSquareScreens) {
    for (const auto& [w, h] : {std::pair{1920, 1080}, {1024, 768}, {960, 640}}) {
        openFrame(w, h);
        GameScene* cafe = GameScene::create();
        engine::Director::instance().runWithScene(cafe);
        frame();
        cafe->showWinForm(WINDOW_ID_PIZZA_SAUCE);
        frames(40);
        shot("loading_" + std::to_string(w) + "x" + std::to_string(h));
        frames(40);
        EXPECT_EQ(cafe->getContentForm()->getWindowID(), WINDOW_ID_PIZZA_SAUCE);
    }
}

}  // namespace
