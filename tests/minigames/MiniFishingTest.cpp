// Fishing, played through its touch handler: the swinging line and the cast, reeling in by
// length and weight, what each catch counts for, and the clock clamped to 0..120 s.
#include <string>
#include <vector>

#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "minigames/MiniFishingScene.h"
#include "tests/minigames/MiniFixture.h"

namespace {

// The real game with its clock and its waves of creatures open to the test, so that a catch can be
// staged and does not depend on what happens to swim by.
class FishingAt : public MiniFishingScene {
public:
    static FishingAt* create() {
        auto* game = new FishingAt();
        game->init();
        game->autorelease();
        return game;
    }
    void setTime(int seconds) { time_ = seconds; }
    void stopWaves() { unschedule("wave"); }
};

class MiniFishingTest : public mini_testing::MiniTest {
protected:
    FishingAt* openGame() {
        game = FishingAt::create();
        engine::Director::instance().pushScene(mini::sceneWith(game));
        frame();
        return game;
    }
    // Stops the waves before the countdown runs, then moves any creature already out far below the
    // scene. The hook can then meet only what a test puts there.
    FishingAt* openReady() {
        openGame();
        game->stopWaves();
        seconds(2.45f);
        for (Fish* fish : game->getFishes()) fish->setPositionY(-900);
        return game;
    }
    void cast() { touchAt({480, 300}); }
    // A still creature of that id right where the hook is.
    Fish* fishOnHook(FISH_ID id) {
        // The creature's own actions are stopped before it is placed, or it would swim off the
        // hook. The catch itself is made by the game in a following frame, so callers run one
        // before they look.
        Fish* fish = game->spawnFish(id, FISH_LEFT, 0, 0);
        fish->stopAllActions();
        fish->setPosition(game->hookPoint());
        return fish;
    }
    // Seconds until the line swings again.
    float untilReady() {
        // Counts frames and turns them into seconds at 60 a frame-second. It gives up after 1200,
        // so a line that never gets ready returns 20 and fails the caller's comparison.
        int n = 0;
        while (game->getPhase() != MiniFishingScene::kPhaseReady && n < 1200) {
            frame();
            ++n;
        }
        return n / 60.0f;
    }
    FishingAt* game = nullptr;
};

TEST_F(MiniFishingTest, TheClockRunsFromTheStartAndTheLineIsReadyAfterTheCountdown) {
    openGame();
    EXPECT_EQ(game->getPhase(), MiniFishingScene::kPhaseCountdown);
    // The line hangs at 90 until the countdown is over. From then on it swings, and the test holds
    // it to 45 on either side of that.
    EXPECT_FLOAT_EQ(game->getLine()->getRotation(), 90);
    cast();  // not claimed during the countdown
    EXPECT_EQ(game->getPhase(), MiniFishingScene::kPhaseCountdown);
    seconds(2.1f);
    // The clock starts at 120 and does not wait for the countdown: after 2.1 s two seconds are
    // gone, although no cast is possible yet.
    EXPECT_EQ(game->getTime(), 118);
    EXPECT_EQ(game->getFishes().size(), 1u);
    seconds(0.35f);
    EXPECT_EQ(game->getPhase(), MiniFishingScene::kPhaseReady);
    seconds(1.0f);
    const float angle = game->getLine()->getRotation();
    EXPECT_GE(angle, 45);
    EXPECT_LE(angle, 135);
}

TEST_F(MiniFishingTest, ACastLeavingTheScreenComesBackAtSevenHundredPointsOfLinePerFiveSeconds) {
    openReady();
    cast();
    EXPECT_EQ(game->getPhase(), MiniFishingScene::kPhaseCast);
    // Taken right after the cast. The second tap and the whole way out must leave this angle
    // unchanged.
    const float angle = game->getLine()->getRotation();
    cast();  // a cast takes no second tap
    int n = 0;
    while (game->getHook()->getActionByTag(MiniFishingScene::kCastTag) && n++ < 400) frame();
    EXPECT_FLOAT_EQ(game->getLine()->getRotation(), angle)
        << "the swing waits while the hook is out";
    const float length = game->getLine()->getContentSize().width;
    // The line rests at 100, so only the length beyond that is reeled in. A length of 800 gives
    // (800 - 100) / 700 * 5 = 5 s.
    const float expected = (length - 100) / 700 * 5;
    EXPECT_NEAR(untilReady(), expected, 0.05f);
    EXPECT_NEAR(game->getLine()->getContentSize().width, 100, 1);
}

// With the boat where it floats, the line's full reach (800 points) lies beyond the window's
// edge in every direction of the swing and on every screen shape: an empty cast always meets the
// edge first and is reeled in from there, so the 3 s out and 3 s back of a full cast never shows.
TEST_F(MiniFishingTest, AnEmptyCastMeetsTheEdgeAndComesBackInEveryDirectionOnEveryScreen) {
    for (auto [w, h] : {std::pair{960, 640}, {2400, 1080}, {1024, 768}}) {
        for (float angle : {45.0f, 90.0f, 135.0f}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " at " +
                         std::to_string(angle));
            openFrame(w, h);
            openReady();
            engine::Director::instance().getActionManager().pauseTarget(game->getLine());
            game->getLine()->setRotation(angle);
            cast();
            int n = 0;
            while (game->getHook()->getActionByTag(MiniFishingScene::kCastTag) && n++ < 400)
                frame();
            const float length = game->getLine()->getContentSize().width;
            EXPECT_LT(length, 790) << "the hook reached its full length inside the window";
            const engine::Vec2 at = game->hookPoint();
            EXPECT_TRUE(at.x <= 1 || at.y < 1 || at.x >= mini::winSize().width - 1)
                << "turned at " << at.x << "," << at.y << ", not at an edge";
            EXPECT_NEAR(untilReady(), (length - 100) / 700 * 5, 0.05f);
            EXPECT_NEAR(game->getLine()->getContentSize().width, 100, 1);
            engine::Director::instance().popScene();
            frame();
        }
    }
}

TEST_F(MiniFishingTest, TheHeaviestCreatureTakesTwiceAsLongToReelIn) {
    float times[2] = {};
    int i = 0;
    for (FISH_ID id : {FISH_ORANGE, FISH_GOLD}) {
        openReady();
        // Both creatures are hooked after the same 1.5 s of cast, so the lengths are close and the
        // times differ by the pull factor.
        cast();
        seconds(1.5f);
        const float length = game->getLine()->getContentSize().width;
        // Placed on the hook while it is still on its way out, so the reeling starts from about
        // the length just read.
        Fish* fish = fishOnHook(id);
        frame();
        ASSERT_EQ(game->getCatch(), fish);
        // Stored before the check, which is why the index is one back below. The expected time is
        // that of an empty hook multiplied by the creature's pull factor.
        times[i++] = untilReady();
        // The length was read a frame before the catch.
        EXPECT_NEAR(times[i - 1], fishLevelData(id).pullFactor * 5 * (length - 100) / 700, 0.1f);
        engine::Director::instance().popScene();
        frame();
    }
    EXPECT_NEAR(times[1], 2 * times[0], 0.1f);
}

TEST_F(MiniFishingTest, CatchesCountForPointsOrTimeClampedToTwoMinutesAndZero) {
    struct Case {
        FISH_ID id;
        int timeAtCount;
        int score;
        int time;
        const char* sound;
    };
    // A time of -1 means the clock is not compared. The two compared cases sit near the ends: 115
    // must stop at 120, and 4 must stop at 0 and not go below.
    for (const Case& c :
         {Case{FISH_ORANGE, 60, 2, -1, "coin1"}, Case{FISH_STAR, 60, 3, -1, "coin1"},
          Case{FISH_CLOCK10, 115, 0, 120, "increasetime"},
          Case{FISH_JELLY, 60, 0, -1, "decreasetime"},
          Case{FISH_PUFFER, 4, 0, 0, "decreasetime"}}) {
        openReady();
        cast();
        seconds(0.5f);
        fishOnHook(c.id);
        frame();
        untilReady();
        // Set only once the line is back, since the clock runs on while reeling. The catch is
        // counted after this, so it works on exactly this value.
        game->setTime(c.timeAtCount);
        played();
        if (c.id == FISH_PUFFER) {
            seconds(0.15f);
            shot("mini_fishing_sting");
        }
        seconds(1.35f);
        const std::vector<std::string> files = played();
        // Searched for and not compared as a whole list, because other sounds may be played in the
        // same stretch.
        EXPECT_NE(std::find(files.begin(), files.end(), sound(c.sound)), files.end()) << c.id;
        EXPECT_EQ(game->getScore(), c.score) << c.id;
        if (c.time >= 0) {
            EXPECT_EQ(game->getTime(), c.time) << c.id;
        }
        if (c.id == FISH_PUFFER) {
            // Reaching 0 through a catch does not end the game by itself. The state changes only
            // when the clock ticks again, within the next second.
            EXPECT_NE(game->getState(), MiniBaseLayer::kStateOver);
            seconds(1.0f);
            EXPECT_EQ(game->getState(), MiniBaseLayer::kStateOver) << "ends at the next tick";
        }
        engine::Director::instance().popScene();
        frame();
    }
}

TEST_F(MiniFishingTest, PointsInFlightWhenTheGameEndsAreNotCounted) {
    openReady();
    cast();
    seconds(0.5f);
    fishOnHook(FISH_GOLD);
    frame();
    untilReady();
    // The line is back but the catch has not been counted yet. The 1.5 s that follow are longer
    // than the 1.35 s in which the catches above were counted, so late points would show.
    game->showGameOverPanel();
    seconds(1.5f);
    EXPECT_EQ(game->getScore(), 0);
}

TEST_F(MiniFishingTest, PausingFreezesTheLineOrTheHookAndResumingMovesWhatWasMoving) {
    openReady();
    game->showPausePanel();
    const float angle = game->getLine()->getRotation();
    seconds(0.5f);
    EXPECT_FLOAT_EQ(game->getLine()->getRotation(), angle);
    game->resumeGame();
    seconds(0.3f);
    EXPECT_NE(game->getLine()->getRotation(), angle);
    // From here the hook is out, the other thing a pause has to freeze.
    cast();
    seconds(0.5f);
    game->showPausePanel();
    const float hookX = game->getHook()->getPositionX();
    seconds(0.5f);
    EXPECT_FLOAT_EQ(game->getHook()->getPositionX(), hookX);
    game->resumeGame();
    // Read after resuming: the hook must move on while the line keeps this angle. Resuming
    // everything alike would set the line swinging with its hook out.
    const float swing = game->getLine()->getRotation();
    seconds(0.3f);
    EXPECT_GT(game->getHook()->getPositionX(), hookX);
    EXPECT_FLOAT_EQ(game->getLine()->getRotation(), swing) << "the line waits for its hook";
}

TEST_F(MiniFishingTest, TheGameInPlayOnEveryScreenAndInChinese) {
    for (auto [w, h, zh] :
         {std::tuple{960, 640, false}, {1920, 1080, false}, {1024, 768, false}, {960, 640, true}}) {
        // Set before the game is opened, so that its pictures are chosen in Chinese. No later case
        // follows that would need English again.
        if (zh) engine::setDeviceLanguage(engine::Language::Chinese);
        openFrame(w, h);
        openReady();
        int id = 0;
        for (float y : {140.0f, 220.0f, 300.0f, 370.0f}) {
            Fish* fish =
                game->spawnFish(static_cast<FISH_ID>(id), id % 2 ? FISH_RIGHT : FISH_LEFT, y, 0);
            fish->stopAllActions();
            // The ids go up in twos, so the four creatures stand at x = 150, 380, 610 and 840,
            // each at its own depth and held still for the picture.
            fish->setPositionX(150 + 115 * id);
            id += 2;
        }
        cast();
        seconds(0.6f);
        shot("mini_fishing_" + std::to_string(w) + "x" + std::to_string(h) + (zh ? "_zh" : ""));
    }
}

}  // namespace
