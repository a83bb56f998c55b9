// The games' common base, on a bare test game: the countdown, pausing (silence and freeze, then
// the volumes back however the panel is left), the game-over panel against the target, and
// where quitting leads.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Actions.h"
#include "minigames/MiniBaseLayer.h"
#include "minigames/MiniLoadingLayer.h"
#include "support/RectChecks.h"
#include "tests/minigames/MiniFixture.h"

using engine::ui::Widget;

namespace {

// Game 0's target (40) with nothing of its own but a score the test sets.
class ProbeGame : public MiniBaseLayer {
public:
    ProbeGame() : MiniBaseLayer(0) {}
    static ProbeGame* create() {
        // The new game is handed to the autorelease pool, so the scene built around it must take
        // it before the pool is next emptied. openGame does so at once.
        auto* game = new ProbeGame();
        game->init();
        game->autorelease();
        return game;
    }
    void setScore(int score) { score_ = score; }
    void countdown(std::function<void()> onGo) { startCountdown(EFFECT_MOUSE_BG, std::move(onGo)); }
    void keep(engine::Node* node) { addToPauseList(node); }
    void flyOne(engine::Vec2 from) { flyStars(1, from, 0, nullptr); }
    // Runs the base's restart first, then puts a fresh ProbeGame scene in place of this one. After
    // Button_Restart the fixture's game pointer still names the old game, so a test must not go on
    // using it.
    void restartGame() override {
        MiniBaseLayer::restartGame();
        replaceWith(ProbeGame::create());
    }
};

class MiniBaseLayerTest : public mini_testing::MiniTest {
protected:
    ProbeGame* openGame() {
        game = ProbeGame::create();
        // The game's scene goes on top of the host scene, and one frame lets it start running
        // before the test touches it.
        engine::Director::instance().pushScene(mini::sceneWith(game));
        frame();
        return game;
    }
    ProbeGame* game = nullptr;
};

TEST_F(MiniBaseLayerTest, TheCountdownPlaysThreeTwoOneGoThenStartsTheGame) {
    openGame();
    int started = 0;
    game->countdown([&started] { ++started; });
    frame();
    // played() empties the record on each call, so every list here holds just the sounds since the
    // check before. The first number and the game's music start together.
    EXPECT_EQ(played(), (std::vector<std::string>{sound("321"), sound("mousebg")}));
    seconds(1.25f);
    EXPECT_EQ(played(), (std::vector<std::string>{sound("321"), sound("321")}));
    EXPECT_EQ(started, 0);
    seconds(0.6f);
    EXPECT_EQ(played(), std::vector<std::string>{sound("go")});
    shot("mini_countdown_go");
    // Adds up to about 2.47 s since the countdown began: 1.25 + 0.6 + 0.6 and one frame. The
    // callback has run by now, though it had not at 1.25 s.
    seconds(0.6f);
    EXPECT_EQ(started, 1);
    // Three idle seconds more show that the callback is not run a second time.
    seconds(3);
    EXPECT_EQ(started, 1);
}

TEST_F(MiniBaseLayerTest, PausingSilencesAndFreezesAndEveryWayOutRestoresTheVolumes) {
    for (const char* button : {"Button_Close", "Button_Restart", "Button_Quit"}) {
        openGame();
        // The two volumes differ from each other and from zero, so restoring them crosswise, or
        // not at all, fails the checks after the tap.
        engine::AudioEngine::instance().setMusicVolume(0.8f);
        engine::AudioEngine::instance().setEffectsVolume(0.5f);
        auto* mover = engine::Node::create();
        game->addChild(mover);
        // Only nodes on the pause list are the subject here. Unpaused, the 10 s move over 100
        // points would bring the mover to about x = 10 in the second that follows.
        game->keep(mover);
        mover->runAction(engine::MoveBy::create(10, {100, 0}));
        game->showPausePanel();
        EXPECT_EQ(game->getState(), MiniBaseLayer::kStatePaused);
        EXPECT_FLOAT_EQ(engine::AudioEngine::instance().getMusicVolume(), 0);
        EXPECT_FLOAT_EQ(engine::AudioEngine::instance().getEffectsVolume(), 0);
        seconds(1);
        EXPECT_FLOAT_EQ(mover->getPositionX(), 0) << "frozen while paused";
        if (std::string(button) == "Button_Close") shot("mini_pause_panel");
        tap(button);
        frame();
        EXPECT_FLOAT_EQ(engine::AudioEngine::instance().getMusicVolume(), 0.8f) << button;
        EXPECT_FLOAT_EQ(engine::AudioEngine::instance().getEffectsVolume(), 0.5f) << button;
        // Whatever scene the button left on top is taken away, so the next pass does not open its
        // game above it.
        engine::Director::instance().popScene();
        frame();
    }
}

TEST_F(MiniBaseLayerTest, TheGameOverPanelMeasuresTheScoreAgainstTheTarget) {
    struct Case {
        int score;
        bool won;
    };
    // 39 and 40 stand on either side of the target: reaching it exactly already wins. 0 is a game
    // lost without a single point.
    for (const Case& c : {Case{39, false}, Case{40, true}, Case{41, true}, Case{0, false}}) {
        openGame();
        game->setScore(c.score);
        // Throws away the sounds of opening the game, so the list compared below holds the panel's
        // one sound and nothing else.
        played();
        game->showGameOverPanel();
        seconds(1.5f);
        EXPECT_EQ(game->getState(), MiniBaseLayer::kStateOver);
        EXPECT_EQ(game->getPhase(), MiniBaseLayer::kPhaseOver);
        EXPECT_EQ(played(), std::vector<std::string>{sound(c.won ? "gamewin" : "gameover")});
        EXPECT_EQ(visible("Img_Success_Title"), c.won) << c.score;
        EXPECT_EQ(visible("Img_Fail_Title"), !c.won) << c.score;
        EXPECT_EQ(visible("Label_Ticket_1"), c.won);
        EXPECT_EQ(visible("Label_Ticket_2"), !c.won);
        EXPECT_EQ(visible("Button_Retry"), !c.won);
        // A win hides the retry button, so quit moves to the middle of the board, half the board's
        // width in.
        if (c.won) {
            EXPECT_FLOAT_EQ(find("Button_Quit")->getPositionX(),
                            find("Panel_Board")->getContentSize().width / 2);
        }
        shot(std::string("mini_gameover_") + (c.won ? "won" : "lost") + std::to_string(c.score));
        engine::Director::instance().popScene();
        frame();
    }
}

// The two buttons of the pause panel and of a lost game pop in together, each swelling to 1.3
// times its size on the way: frame by frame they keep clear of each other.
TEST_F(MiniBaseLayerTest, ThePanelsButtonsPopInClearOfEachOther) {
    struct Case {
        bool pause;
        const char *first, *second;
    };
    for (const Case& c : {Case{true, "Button_Restart", "Button_Quit"},
                          Case{false, "Button_Retry", "Button_Quit"}}) {
        openGame();
        c.pause ? game->showPausePanel() : game->showGameOverPanel();
        float largest = 0;
        for (int i = 0; i < 120; ++i) {
            seconds(1.0f / 60);
            Widget* a = find(c.first);
            Widget* b = find(c.second);
            ASSERT_TRUE(a && b);
            largest = std::max(largest, a->getScale());
            EXPECT_TRUE(testing_support::apart(a->getWorldRect(), b->getWorldRect(), 0.5f))
                << c.first << " and " << c.second << " at frame " << i;
        }
        EXPECT_GT(largest, 1.2f) << "the swell was looked at";
        engine::Director::instance().popScene();
        frame();
    }
}

TEST_F(MiniBaseLayerTest, QuittingReportsAWinOrGoesBackToTheList) {
    struct Case {
        bool fromPause;
        int score;
        // The codes expected from the result hook: a single 1 for a win, none when the game goes
        // back to the list.
        std::vector<int> results;
    };
    // Leaving from the pause panel counts as a win too once the score has reached 40. 12 and 39
    // fall short, and nothing is reported for them.
    for (const Case& c :
         {Case{true, 40, {1}}, Case{true, 12, {}}, Case{false, 55, {1}}, Case{false, 39, {}}}) {
        results.clear();
        // Set anew for each case because a reported result uses the hook up. Without this, the win
        // at 55 would go unheard after the win at 40.
        MiniGTools::getInstance()->SetResultCallback([this](int code) { results.push_back(code); });
        openGame();
        game->setScore(c.score);
        if (c.fromPause) {
            game->showPausePanel();
        } else {
            game->showGameOverPanel();
        }
        seconds(1.5f);
        tap("Button_Quit");
        frame();
        EXPECT_EQ(results, c.results) << c.score;
        // A loss leaves the loading screen on top, which has to be popped before the next case. A
        // win has already brought the host scene back, so a pop there would take away the host
        // itself.
        if (c.results.empty()) {
            EXPECT_NE(runningLayer<MiniLoadingLayer>(), nullptr) << c.score;
            engine::Director::instance().popScene();
        } else {
            EXPECT_EQ(engine::Director::instance().getRunningScene(), host);
        }
        frame();
    }
}

TEST_F(MiniBaseLayerTest, TheBackKeyPausesResumesAndQuits) {
    openGame();
    backKey();
    EXPECT_EQ(game->getState(), MiniBaseLayer::kStatePaused);
    // The second press closes the panel as well as resuming: the state returns to playing and the
    // panel pointer is null again.
    backKey();
    EXPECT_EQ(game->getState(), MiniBaseLayer::kStatePlaying);
    EXPECT_EQ(game->getPausePanel(), nullptr);
    // With the score still at 0 this is a lost game, so the back key leads to the loading screen
    // and not to the host.
    game->showGameOverPanel();
    backKey();
    frame();
    EXPECT_NE(runningLayer<MiniLoadingLayer>(), nullptr);
}

TEST_F(MiniBaseLayerTest, PointsStillInFlightWhenTheGameEndsAreNotCounted) {
    openGame();
    game->flyOne({100, 100});
    game->flyOne({200, 100});
    // Long enough for both stars to land, each worth one point.
    seconds(1.2f);
    EXPECT_EQ(game->getScore(), 2);
    // This star has 0.5 s before the end and 1 s after it, more than the 1.2 s in which the first
    // two landed, so a late point would show in the score.
    game->flyOne({100, 100});
    seconds(0.5f);
    game->showGameOverPanel();
    seconds(1);
    EXPECT_EQ(game->getScore(), 2);
}

}  // namespace
