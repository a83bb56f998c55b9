// The package's frame: the loading screen, the game list, the previews and the way out with its
// result code, told once per entry; the Chinese pictures; the helper's sound and utilities.
#include <string>
#include <vector>

#include "engine/ui/ImageView.h"
#include "minigames/MiniGTools.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGamePreview.h"
#include "minigames/MiniLoadingLayer.h"
#include "tests/minigames/MiniFixture.h"

using engine::ui::ImageView;
using engine::ui::Widget;

namespace {

class MiniFrameTest : public mini_testing::MiniTest {
protected:
    static int dotsShown() {
        int shown = 0;
        // Adds up truths: each visible dot counts one and a missing dot counts none.
        for (int i = 1; i <= 3; ++i) shown += visible("Image_Loading_Dot" + std::to_string(i));
        return shown;
    }
    static std::string picture(const std::string& name) {
        // Empty when the widget is missing or is no ImageView, so comparing with a file name fails
        // cleanly and does not crash.
        auto* image = dynamic_cast<ImageView*>(find(name));
        return image ? image->getTextureFile() : "";
    }
};

TEST_F(MiniFrameTest, TheLoadingDotsCountUpEveryFifthOfASecondForThreeSeconds) {
    enter();
    ASSERT_NE(runningLayer<MiniLoadingLayer>(), nullptr);
    EXPECT_EQ(dotsShown(), 0);
    // Half-way between two ticks: after tick k (k = 1, 2, ...) the counter was k - 1.
    seconds(0.3f);
    for (int tick = 1; tick <= 13; ++tick) {
        // The counter runs 0, 1, 2, 3 and starts over: tick 4 shows three dots and tick 5 shows
        // none, as (5 - 1) % 4 is 0.
        EXPECT_EQ(dotsShown(), (tick - 1) % 4) << "after tick " << tick;
        seconds(0.2f);
    }
    // 0.3 s, thirteen steps of 0.2 s and this 0.1 s make the full 3 s, so the list must have taken
    // over by now.
    seconds(0.1f);
    EXPECT_EQ(runningLayer<MiniLoadingLayer>(), nullptr);
    EXPECT_NE(runningLayer<MiniGame>(), nullptr);
}

TEST_F(MiniFrameTest, TheListShowsTheThreeGamesAcrossTheWindow) {
    for (auto [width, height] : {std::pair{960, 640}, {1920, 1080}, {1024, 768}}) {
        openFrame(width, height);
        enterToList();
        // The width of the design area, not of the frame in pixels. At 1920 x 1080 it is about
        // 1138, which puts the first item's middle near 228.
        const float win = engine::Director::instance().getWinSize().width;
        const char* images[] = {"Minigames/HitMouse/mini_game_hitmouse.png",
                                "Minigames/FindCat/mini_game_findcat.png",
                                "Minigames/Fishing/mini_game_fishingt.png"};
        const float share[] = {0.2f, 0.5f, 0.8f};
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Item_" + std::to_string(i + 1);
            ASSERT_NE(find(name), nullptr);
            EXPECT_EQ(picture(name), images[i]);
            // Names count from 1 but tags from 0. The tag is the game's index.
            EXPECT_EQ(find(name)->getTag(), i);
            EXPECT_NEAR(find(name)->getWorldRect().getMidX(), share[i] * win, 1.0f) << name;
        }
        shot("mini_list_" + std::to_string(width) + "x" + std::to_string(height));
    }
}

// The titles of the list and of a preview stay in the middle of the top bar on every screen
// shape, clear of the bar's button at the right end.
TEST_F(MiniFrameTest, TheTitlesStayInTheMiddleOfTheTopBar) {
    for (auto [width, height] : {std::pair{960, 640}, {2400, 1080}, {2048, 1536}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        openFrame(width, height);
        const float middle = engine::Director::instance().getWinSize().width / 2;
        for (int screen = 0; screen < 2; ++screen) {
            enterToList();
            if (screen == 1) {
                tap("Item_1");
                frame();
                ASSERT_NE(runningLayer<MiniGamePreview>(), nullptr);
            }
            Widget* title = find(screen == 0 ? "Img_Title" : "Image_Name_Title");
            Widget* button = find(screen == 0 ? "Button_Close" : "Button_Start");
            ASSERT_TRUE(title && button);
            const engine::Rect t = title->getWorldRect();
            EXPECT_NEAR(t.getMidX(), middle, 1.0f) << title->getName();
            EXPECT_LT(t.getMaxX(), button->getWorldRect().getMinX()) << title->getName();
            if (screen == 1) engine::Director::instance().popScene();
            frame();
        }
    }
}

TEST_F(MiniFrameTest, AGameOnTheListOpensItsPreview) {
    std::vector<int> started;
    // Collects what the package tells the host as games are chosen. The list compared at the end
    // shows one call for each, in order.
    MiniGTools::getInstance()->setGameIndexCallback([&started](int i) { started.push_back(i); });
    const char* names[] = {"Minigames/HitMouse/ui_name_hitmouse.png",
                           "Minigames/FindCat/ui_name_findcat.png",
                           "Minigames/Fishing/ui_name_fishing.png"};
    const char* previews[] = {"Minigames/HitMouse/mini_preview_hitmouse.png",
                              "Minigames/FindCat/mini_preview_findcat.png",
                              "Minigames/Fishing/mini_preview_fishing.png"};
    for (int game = 0; game < 3; ++game) {
        enterToList();
        // Drops the sounds of getting to the list, so the tap must account for exactly one button
        // sound.
        played();
        tap("Item_" + std::to_string(game + 1));
        frame();
        auto* preview = runningLayer<MiniGamePreview>();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->getGameIndex(), game);
        EXPECT_EQ(picture("Image_Name_Title"), names[game]);
        EXPECT_EQ(picture("Image_Game"), previews[game]);
        EXPECT_EQ(played(), std::vector<std::string>{sound("button")});
        shot("mini_preview_" + std::to_string(game));
        engine::Director::instance().popScene();
        frame();
    }
    EXPECT_EQ(started, (std::vector<int>{0, 1, 2}));
}

TEST_F(MiniFrameTest, LeavingTheListReportsWhetherAGameWasStartedOncePerEntry) {
    // Closing at once: 2, no game started.
    enterToList();
    tap("Button_Close");
    frame();
    EXPECT_EQ(results, std::vector<int>{MiniGTools::kResultNotPlayed});
    EXPECT_EQ(engine::Director::instance().getRunningScene(), host);
    // A second entry with a result hook, after a game was started: 0.
    MiniGTools::getInstance()->SetResultCallback([this](int code) { results.push_back(code); });
    enterToList();
    // Stands in for having started a game, as the list looks at this saved flag when it decides on
    // the code.
    engine::UserDefault::instance().setBoolForKey(kSaveKeyMiniGameRun, true);
    // Both ways out are taken in one visit with no frame in between. Only the first may count: a
    // second pop would remove the host scene.
    backKey();
    tap("Button_Close");  // the same visit: nothing more is told and nothing more is popped
    frame();
    EXPECT_EQ(results, (std::vector<int>{2, 0}));
    EXPECT_EQ(engine::Director::instance().getRunningScene(), host);
    // Entering again resets the flag; the hook was used up, so nothing is told.
    enterToList();
    // The fallback is true, so the check passes only if entering really stored false and not
    // merely because the key is missing.
    EXPECT_FALSE(engine::UserDefault::instance().getBoolForKey(kSaveKeyMiniGameRun, true));
    tap("Button_Close");
    frame();
    EXPECT_EQ(results, (std::vector<int>{2, 0}));
}

TEST_F(MiniFrameTest, ThePreviewsBackKeyGoesBackThroughTheLoadingScreen) {
    enterToList();
    tap("Item_2");
    frame();
    backKey();
    frame();
    EXPECT_NE(runningLayer<MiniLoadingLayer>(), nullptr);
    seconds(3.1f);
    EXPECT_NE(runningLayer<MiniGame>(), nullptr);
    // Going back from a preview stays inside the package, so the host is told nothing yet.
    EXPECT_TRUE(results.empty());
}

TEST_F(MiniFrameTest, AChineseDeviceShowsTheChinesePictures) {
    // Has to come before entering, since the screens pick their pictures as they are built.
    engine::setDeviceLanguage(engine::Language::Chinese);
    enter();
    EXPECT_EQ(picture("Image_Loading_Hand"), "Minigames/Loading/mini_ui_loading_title_cn.png");
    EXPECT_EQ(picture("Image_Loading_Dot1"), "Minigames/Loading/mini_ui_loading_spot_cn.png");
    seconds(0.5f);
    shot("mini_loading_zh");
    // With the 0.5 s before the picture this makes 3.1 s, and the list has replaced the loading
    // screen.
    seconds(2.6f);
    EXPECT_EQ(picture("Img_Title"), "Minigames/Common/minigame_title_cn.png");
    shot("mini_list_zh");
    const char* names[] = {"Minigames/HitMouse/ui_name_hitmouse_cn.png",
                           "Minigames/FindCat/ui_name_findcat_cn.png",
                           "Minigames/Fishing/ui_name_fishing_cn.png"};
    const char* previews[] = {"Minigames/HitMouse/mini_preview_hitmouse_cn.png",
                              "Minigames/FindCat/mini_preview_findcat_cn.png",
                              "Minigames/Fishing/mini_preview_fishing_cn.png"};
    for (int game = 0; game < 3; ++game) {
        // Puts each preview straight in place of the running scene, so the three can be compared
        // without going through the list and loading again.
        engine::Director::instance().replaceScene(MiniGamePreview::createScene(game));
        frame();
        EXPECT_EQ(picture("Image_Preview"), "Minigames/Common/mini_ui_preview_cn.png");
        EXPECT_EQ(picture("Image_Name_Title"), names[game]);
        EXPECT_EQ(picture("Image_Game"), previews[game]);
        shot("mini_preview_" + std::to_string(game) + "_zh");
    }
}

TEST_F(MiniFrameTest, TheEnglishLoadingScreen) {
    enter();
    // Between the third tick at 0.6 s and the fourth at 0.8 s, so the picture shows two dots.
    seconds(0.7f);
    shot("mini_loading");
    EXPECT_EQ(picture("Image_Loading_Hand"), "Minigames/Loading/mini_ui_loading_title.png");
}

TEST_F(MiniFrameTest, SoundPlaysTheOggFormOnlyWhileTheHostAllowsIt) {
    MiniGTools* tools = MiniGTools::getInstance();
    EXPECT_NE(tools->playEffect(EFFECT_CAT_MIAO), engine::kNoEffect);
    tools->playBgMusic(EFFECT_FISH_BG, true);
    EXPECT_EQ(played(), (std::vector<std::string>{sound("catmiaomiao"), sound("fishbg")}));
    // An empty hook and one that answers false must act alike: no sound is recorded, and the
    // effect call returns kNoEffect.
    for (auto allow : {std::function<bool()>{}, std::function<bool()>{[] { return false; }}}) {
        tools->hooks().isSoundEnabled = allow;
        EXPECT_EQ(tools->playEffect(EFFECT_JUNK), engine::kNoEffect);
        tools->playBgMusic(EFFECT_CAT_BG, true);
        EXPECT_TRUE(played().empty());
    }
}

TEST_F(MiniFrameTest, UtilitiesOfTheHelper) {
    // Seconds are padded to two digits, as 65 gives 1:05. A full hour and negative values fall
    // outside the range and give 0:00.
    const std::pair<int, const char*> clocks[] = {{120, "2:00"}, {65, "1:05"},   {9, "0:09"},
                                                  {0, "0:00"},   {3600, "0:00"}, {-4, "0:00"}};
    for (auto [seconds, text] : clocks) EXPECT_EQ(MiniGTools::intToTime(seconds), text) << seconds;
    // No frame has this prefix, so nothing may be stored under the name either. A stored empty
    // animation would be found by the next check.
    EXPECT_FALSE(MiniGTools::addAnimation("no_such_frame_", "ANI_NONE", 98));
    EXPECT_EQ(engine::AnimationCache::instance().getAnimation("ANI_NONE"), nullptr);
    // Hooks nobody installed do nothing and answer false.
    MiniGTools::purgeInstance();
    MiniGTools* tools = MiniGTools::getInstance();
    EXPECT_FALSE(tools->isNativeAdLoaded());
    tools->showPop2AndConfirm();
    tools->gameStart(1);
    tools->showNativeAd(host);
}

}  // namespace
