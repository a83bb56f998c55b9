// Hit the mouse, played through its touch handler: the rows and the hammer, the waves, the
// points of each kind, misses, escapes and their time, and the end of the game.
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "minigames/MiniGamePreview.h"
#include "minigames/MiniHitMouseScene.h"
#include "tests/minigames/MiniFixture.h"

using engine::ui::Widget;

namespace {

// The game with its clock and score reachable, to start a test from a given moment.
class HitMouseAt : public MiniHitMouseScene {
public:
    // init's return value is not looked at, so a failed init would only show in the checks that
    // follow. After autorelease the caller holds a borrowed pointer and must not delete it;
    // openGame hands it to a scene at once.
    static HitMouseAt* create() {
        auto* game = new HitMouseAt();
        game->init();
        game->autorelease();
        return game;
    }
    // Writes the field and nothing else: no label is refreshed, and a time of 0 or 1 takes effect
    // when the game's own clock next ticks.
    void setTime(int seconds) { time_ = seconds; }
    void setScore(int points) { score_ = points; }
};

class MiniHitMouseTest : public mini_testing::MiniTest {
protected:
    // Each call pushes a further scene and points `game` at the new layer, so a test that opens
    // several games reads only the latest through the fixture.
    HitMouseAt* openGame() {
        game = HitMouseAt::create();
        engine::Director::instance().pushScene(mini::sceneWith(game));
        frame();
        return game;
    }
    // Past the countdown: the first wave's mouse is on its way.
    HitMouseAt* openPlaying() {
        openGame();
        // Long enough for the countdown to end and the first mouse to appear, yet short of the
        // first clock tick: one second later the clock reads 119.
        seconds(2.45f);
        return game;
    }
    // A mouse of that kind standing still in the strike zone of the row.
    Mouse* mouseInZone(MOUSE kind, int row) {
        Mouse* mouse = game->spawnMouse(kind, row, 0);
        // The run has to be stopped before the mouse is placed, or its actions would carry it on.
        // An x of 700 is the middle of the strike zone, which spans 650 to 750.
        mouse->stopAllActions();
        mouse->setPosition(700, game->rowCentre(row));
        return mouse;
    }
    // The touch is at x 300, far from the zone: the height alone picks the row, and the hammer
    // strikes in the zone wherever along the row the finger lands.
    void tapRow(int row) { touchAt({300, game->rowCentre(row)}); }
    int count(const std::vector<std::string>& files, const char* stem) {
        return static_cast<int>(std::count(files.begin(), files.end(), sound(stem)));
    }
    // Not owned. After popScene it must not be used until openGame has set it again.
    HitMouseAt* game = nullptr;
};

TEST_F(MiniHitMouseTest, TheFieldHasFourRowsBeforeTheHouseAndTheCountdownStartsTheClock) {
    openGame();
    EXPECT_EQ(game->getPhase(), MiniHitMouseScene::kPhaseCountdown);
    EXPECT_EQ(dynamic_cast<engine::ui::TextAtlas*>(find("Label_Time"))->getString(), "2:00");
    const float w = game->getBackgroundWidth();
    // Four rows of 110 make 440, centred on a height of 320, so the field runs from 100 to 540.
    EXPECT_FLOAT_EQ(game->rowBottom(0), 320 - 2 * 110);
    EXPECT_FLOAT_EQ(game->rowTop(), game->rowBottom(0) + 4 * 110);
    for (int row = 0; row < 4; ++row) {
        const engine::Rect zone = game->strikeZone(row);
        EXPECT_FLOAT_EQ(zone.getMinX(), 650);
        EXPECT_FLOAT_EQ(zone.getMaxX(), 750);
        EXPECT_FLOAT_EQ(zone.getMinY(), game->rowBottom(row));
    }
    EXPECT_EQ(game->getHammer()->getPosition(), (engine::Vec2{w + 10, 320}));
    EXPECT_TRUE(game->getMice().empty());
    seconds(2.45f);
    EXPECT_EQ(game->getPhase(), MiniHitMouseScene::kPhasePlaying);
    ASSERT_EQ(game->getMice().size(), 1u);
    EXPECT_EQ(game->getMice()[0]->getMouse(), MOUSE_SLOW);
    seconds(1);
    EXPECT_EQ(game->getTime(), 119);
}

TEST_F(MiniHitMouseTest, TheFirstWavesHoldOneSlowMouseLaterOnesMayHoldTwoInDifferentRows) {
    for (long seed : {1L, 2L, 3L, 4L, 5L, 6L}) {
        // Seeded before the game is opened, so a seed that fails gives the same waves when run
        // again.
        engine::Random::seed(seed);
        openGame();
        bool sawTwo = false;
        // The waves are made by hand with no frame between them, so no mouse can leave meanwhile
        // and the growth of the list is exactly what the wave added. Waves 0 to 3 must hold one
        // slow mouse; of the later ones only 4, 8 and 12 may hold two.
        for (int wave = 0; wave < 13; ++wave) {
            const size_t before = game->getMice().size();
            game->createMouseWave();
            const std::vector<Mouse*> mice = game->getMice();
            const size_t added = mice.size() - before;
            if (wave < 4) {
                EXPECT_EQ(added, 1u);
                EXPECT_EQ(mice.back()->getMouse(), MOUSE_SLOW);
            } else if (wave % 4 != 0) {
                EXPECT_EQ(added, 1u) << "wave " << wave;
            } else if (added == 2) {
                sawTwo = true;
                // New mice are at the end of the list, so the last two are this wave's pair;
                // different heights mean different rows.
                EXPECT_NE(mice[mice.size() - 1]->getPositionY(),
                          mice[mice.size() - 2]->getPositionY());
            }
        }
        (void)sawTwo;
        engine::Director::instance().popScene();
        frame();
    }
}

TEST_F(MiniHitMouseTest, ATapBringsTheHammerDownOnItsRowAndOutsideTheRowsNothing) {
    openPlaying();
    struct Case {
        float y;
        int row;
    };
    const float bottom = game->rowBottom(0);
    // With the bottom at 100 the touches are at 100, 209, 210, 350 and 540. A row owns its lower
    // edge, so 210 already belongs to row 1. The top edge is the exception: 540 is four full rows
    // up but still counts as row 3.
    for (const Case& c : {Case{bottom, 0}, Case{bottom + 109, 0}, Case{bottom + 110, 1},
                          Case{bottom + 250, 2}, Case{game->rowTop(), 3}}) {
        touchAt({200, c.y});
        EXPECT_EQ(game->getSelectedRow(), c.row) << c.y;
        EXPECT_FLOAT_EQ(game->getHammer()->getPositionY(), game->rowCentre(c.row));
        EXPECT_EQ(game->getHammer()->getAnimation()->getCurrentMovementID(), "hammer_hit");
    }
    // One unit outside either edge, at 99 and 541. The expected 3 is left over from the last case
    // above, so this loop has to come after it.
    for (float y : {bottom - 1, game->rowTop() + 1}) {
        touchAt({200, y});
        EXPECT_EQ(game->getSelectedRow(), 3) << "ignored " << y;
    }
}

TEST_F(MiniHitMouseTest, AMouseInTheZoneIsBonkedForThePointsOfItsKind) {
    for (auto [kind, points] : {std::pair{MOUSE_SLOW, 1}, {MOUSE_ZIGZAG, 2}, {MOUSE_FAST, 3}}) {
        openPlaying();
        for (Mouse* early : game->getMice()) early->setPositionY(-400);  // out of every row
        Mouse* mouse = mouseInZone(kind, 2);
        // Discards the sounds recorded so far, so that the next call returns only those of the
        // tap.
        played();
        tapRow(2);
        EXPECT_EQ(mouse->getState(), MOUSESTATE_HIT);
        std::vector<std::string> files = played();
        EXPECT_EQ(count(files, "hitmouse"), 1);
        EXPECT_EQ(count(files, "coin2"), 1);
        if (kind == MOUSE_FAST) shot("mini_hitmouse_bonk");
        // The hit is settled by the tap, but the points are added later, once they have flown to
        // the score, with one "coin1" for each point: three for a fast mouse.
        seconds(1.2f);
        EXPECT_EQ(game->getScore(), points);
        EXPECT_EQ(count(played(), "coin1"), points);
        const std::vector<Mouse*> left = game->getMice();
        // The mouse may already be freed here, so its pointer is only compared, never followed.
        EXPECT_TRUE(std::find(left.begin(), left.end(), mouse) == left.end());
        engine::Director::instance().popScene();
        frame();
    }
}

TEST_F(MiniHitMouseTest, EveryRunningMouseOutsideTheZoneGivesTheRowsMissSound) {
    openPlaying();
    // Off the rows this mouse still counts below: the miss sound depends on being outside the
    // zone, not on being in the tapped row.
    for (Mouse* early : game->getMice()) early->setPositionY(-400);
    for (int i = 0; i < 2; ++i) {
        Mouse* mouse = game->spawnMouse(MOUSE_SLOW, 1, 0);
        mouse->stopAllActions();
        mouse->setPositionX(100 + 150 * i);
    }
    played();
    tapRow(1);
    EXPECT_EQ(count(played(), "hit2"), 3);  // the two and the early one, all outside the zone
    EXPECT_EQ(game->getScore(), 0);
}

TEST_F(MiniHitMouseTest, AZigzagMouseHitAfterItsRowChangeCountsInItsNewRow) {
    openPlaying();
    for (Mouse* early : game->getMice()) early->removeFromParent();
    Mouse* mouse = game->spawnMouse(MOUSE_ZIGZAG, 0, 0);  // from row 0 it always goes up
    // The cap of 600 frames keeps the test from hanging if the mouse never gets to row 1's zone.
    // The check after it wants the exact row centre, so the row change must be complete by then.
    for (int i = 0; i < 600 && !mouse->collisionRect().intersectsRect(game->strikeZone(1)); ++i)
        frame();
    ASSERT_FLOAT_EQ(mouse->getPositionY(), game->rowCentre(1));
    // The mouse now overlaps row 1's zone, so a tap on the row it started in must leave it
    // running.
    tapRow(0);
    EXPECT_EQ(mouse->getState(), MOUSESTATE_RUN);
    tapRow(1);
    EXPECT_EQ(mouse->getState(), MOUSESTATE_HIT);
    seconds(1.2f);
    EXPECT_EQ(game->getScore(), 2);
}

TEST_F(MiniHitMouseTest, AnEscapeCostsTimeAndATimeOfZeroEndsTheGameAtTheNextTick) {
    openPlaying();
    game->setScore(30);
    // The clock also ticks during the run, so less than ten seconds are left when the ten are
    // taken off; the result must stop at 0 and not go below.
    game->setTime(10);
    Mouse* fast = game->spawnMouse(MOUSE_FAST, 3, 0);
    played();
    seconds(1.55f);  // the fast mouse reaches the house; its ten seconds fly to the clock
    EXPECT_EQ(count(played(), "escape"), 1);
    (void)fast;
    seconds(0.5f);
    shot("mini_hitmouse_escape");
    seconds(0.7f);
    EXPECT_EQ(game->getTime(), 0);
    // The penalty alone does not end the game. That is left to the next clock tick, which falls
    // within the following 0.4 s.
    EXPECT_NE(game->getState(), MiniBaseLayer::kStateOver);
    seconds(0.4f);
    EXPECT_EQ(game->getState(), MiniBaseLayer::kStateOver);
    EXPECT_EQ(game->getScore(), 30);
    seconds(1.2f);
    EXPECT_TRUE(visible("Img_Fail_Title"));
    shot("mini_hitmouse_lost");
}

TEST_F(MiniHitMouseTest, PointsAndTimeStillInFlightWhenTheGameEndsAreDropped) {
    openPlaying();
    game->setTime(50);
    mouseInZone(MOUSE_FAST, 0);
    tapRow(0);
    Mouse* escaping = game->spawnMouse(MOUSE_SLOW, 3, 0);
    // Called by hand as if the mouse had finished its run, so the lost time sets off while the
    // bonked mouse's points are still flying.
    game->onMouseFinishAction(escaping);
    // Shorter than the 1.2 s the bonk test allows for points to arrive, so both are still under
    // way when the panel opens.
    seconds(0.5f);
    game->showGameOverPanel();
    seconds(1.5f);
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_EQ(game->getTime(), 0);  // shown as 0 once the game is over
    EXPECT_FALSE(game->getMice().empty()) << "mice already running keep running";
}

// On every screen shape the house stands right of the field at its own width, as large as the
// mice it takes in, and the garden behind it fills what the field leaves of the window.
TEST_F(MiniHitMouseTest, TheHouseKeepsItsWidthAndTheGardenFillsTheRest) {
    for (auto [w, h] : {std::pair{960, 640}, {2400, 1080}, {2048, 1536}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        openFrame(w, h);
        openGame();
        const engine::Size win = engine::Director::instance().getWinSize();
        engine::ui::Widget* front = find("Image_HouseFront");
        engine::ui::Widget* garden = find("Image_House");
        ASSERT_TRUE(front && garden);
        const engine::Rect house = front->getWorldRect();
        const engine::Rect rest = garden->getWorldRect();
        EXPECT_NEAR(house.getMinX(), game->getBackgroundWidth(), 0.5f);
        EXPECT_NEAR(house.size.width, front->getContentSize().width, 0.5f);
        EXPECT_NEAR(house.size.height, win.height, 0.5f);
        EXPECT_NEAR(rest.getMinX(), game->getBackgroundWidth(), 0.5f);
        EXPECT_NEAR(rest.getMaxX(), win.width, 0.5f);
        EXPECT_GE(front->getLocalZOrder(), garden->getLocalZOrder());
    }
}

TEST_F(MiniHitMouseTest, TheGameInPlayOnEveryScreenAndInChinese) {
    for (auto [w, h, zh] :
         {std::tuple{960, 640, false}, {1920, 1080, false}, {1024, 768, false}, {960, 640, true}}) {
        // Nothing in the loop sets the language back, so the Chinese case has to stay last.
        if (zh) engine::setDeviceLanguage(engine::Language::Chinese);
        openFrame(w, h);
        openPlaying();
        game->spawnMouse(MOUSE_ZIGZAG, 2, 0);
        game->spawnMouse(MOUSE_FAST, 0, 0.3f);
        seconds(0.8f);
        tapRow(1);
        seconds(0.1f);
        // The pictures are this test's result, as it checks no values itself; the last one is
        // named "mini_hitmouse_960x640_zh".
        shot("mini_hitmouse_" + std::to_string(w) + "x" + std::to_string(h) + (zh ? "_zh" : ""));
    }
}

TEST_F(MiniHitMouseTest, AChineseDeviceShowsTheChinesePicturesOfTheBarAndBothPanels) {
    engine::setDeviceLanguage(engine::Language::Chinese);
    // Gives the picture file of an image or the normal-state file of a button. A widget that is
    // missing or of another type gives an empty string, so the comparison fails instead of the
    // test crashing.
    const auto picture = [](const char* name) -> std::string {
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(find(name)))
            return image->getTextureFile();
        if (auto* button = dynamic_cast<engine::ui::Button*>(find(name)))
            return button->getNormalFile();
        return "";
    };
    openPlaying();
    EXPECT_EQ(picture("Img_Bar_Mask"), "Minigames/Common/ui_minigame_floor_02_cn.png");
    game->showPausePanel();
    seconds(1.2f);
    EXPECT_EQ(picture("Img_Title"), "Minigames/Common/mini_ui_pause_title_cn.png");
    EXPECT_EQ(picture("Button_Restart"), "Minigames/Common/ui_minigame_pause_restart_cn.png");
    EXPECT_EQ(picture("Button_Quit"), "Minigames/Common/ui_minigame_pause_quit_cn.png");
    shot("mini_pause_panel_zh");
    // The first round below goes on with this same game and needs its clock running again.
    game->resumeGame();
    for (int score : {12, 40}) {
        // The first round ended the earlier game, so the second needs a new one.
        if (score == 40) openPlaying();
        game->setScore(score);
        game->setTime(1);  // the clock runs out at the next tick
        seconds(1.0f);
        ASSERT_EQ(game->getState(), MiniBaseLayer::kStateOver);
        seconds(1.5f);
        EXPECT_EQ(picture("Img_Bonus"), "Minigames/Common/mini_ui_bonus_cn.png");
        EXPECT_EQ(picture("Img_Fail_Title"), "Minigames/Common/ui_minigame_result_fail_cn.png");
        // Both titles are checked after either result, since the lookup reads the file and does
        // not ask whether the widget is visible.
        EXPECT_EQ(picture("Img_Success_Title"),
                  "Minigames/Common/ui_minigame_result_success_cn.png");
        EXPECT_EQ(picture("Img_Target"), "Minigames/Common/mini_ui_targetbonus_cn.png");
        EXPECT_EQ(picture("Button_Retry"), "Minigames/Common/mini_ui_btn_restart_cn.png");
        // The pause panel has a button of this name too, with another picture, so this also shows
        // that the lookup meets the result panel's button.
        EXPECT_EQ(picture("Button_Quit"), "Minigames/Common/mini_ui_btn_quit_cn.png");
        shot(score >= 40 ? "mini_gameover_won_zh" : "mini_gameover_lost_zh");
    }
}

TEST_F(MiniHitMouseTest, ThePreviewsStartButtonOpensTheGame) {
    enterToList();
    tap("Item_1");
    frame();
    tap("Button_Start");
    frame();
    EXPECT_NE(runningLayer<MiniHitMouseScene>(), nullptr);
    // The default is false, so the check passes only if starting the game really stored the flag.
    EXPECT_TRUE(engine::UserDefault::instance().getBoolForKey(kSaveKeyMiniGameRun, false));
}

}  // namespace
