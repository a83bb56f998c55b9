// Find the cat, played through its touch handler: the round table, the swaps of a round, the
// pick and its stars, the end at the first wrong pick.
#include <string>
#include <vector>

#include "engine/render/LayerColor.h"
#include "minigames/MiniFindCatScene.h"
#include "tests/minigames/MiniFixture.h"

namespace {

// The real game with one door added: a test can set the round to begin with, and so choose how
// many boxes are laid out without playing up to it.
class FindCatAt : public MiniFindCatScene {
public:
    static FindCatAt* create() {
        auto* game = new FindCatAt();
        game->init();
        game->autorelease();
        return game;
    }
    // Call it before the countdown ends, because its last step lays out the first round from this
    // number. Afterwards the boxes on the table stay as they are.
    void setRound(int round) { round_ = round; }
};

class MiniFindCatTest : public mini_testing::MiniTest {
protected:
    FindCatAt* openGame() {
        game = FindCatAt::create();
        engine::Director::instance().pushScene(mini::sceneWith(game));
        frame();
        return game;
    }
    // Until the player may pick (at most 20 s of play).
    void untilPick() {
        // 1200 frames of 1/60 s make the 20 s limit. The ASSERT leaves only this helper, so a
        // timeout marks the test as failed but the caller carries on.
        for (int i = 0; i < 1200 && game->getPhase() != MiniFindCatScene::kPhasePick; ++i) frame();
        ASSERT_EQ(game->getPhase(), MiniFindCatScene::kPhasePick);
    }
    // Gives the first box in that state, or null when there is none. With several empty boxes it
    // is simply the earliest in the list.
    Box* boxWith(BOXSTATE state) {
        for (Box* box : game->getBoxes()) {
            if (box->getState() == state) return box;
        }
        return nullptr;
    }
    void tapBox(Box* box) {
        ASSERT_NE(box, nullptr);
        // Aims at the slot the box has as its target, turned into a window point, so the tap
        // passes through the same touch path as a player's.
        touchAt(game->slotInWindow(box->getTarget()));
    }
    FindCatAt* game = nullptr;
};

TEST_F(MiniFindCatTest, TheRoundTableGrowsHarderAndRoundsPastThirtyKeepItsLastRow) {
    struct Row {
        int round, boxes, swaps;
        float time;
        int stars;
    };
    // The rows sit mostly where a value changes, such as 5 to 6, where a third box comes and a
    // swap drops from 0.75 s to 0.5 s. Rounds 31 and 99 must equal round 30.
    for (const Row& r : {Row{1, 2, 1, 0.75f, 1}, Row{4, 2, 3, 0.75f, 2}, Row{5, 2, 4, 0.75f, 2},
                         Row{6, 3, 4, 0.5f, 2}, Row{7, 3, 4, 0.5f, 3}, Row{13, 3, 5, 0.5f, 3},
                         Row{15, 3, 6, 0.5f, 3}, Row{16, 4, 6, 0.3f, 4}, Row{25, 4, 7, 0.3f, 4},
                         Row{29, 4, 8, 0.3f, 4}, Row{30, 4, 8, 0.3f, 5}, Row{31, 4, 8, 0.3f, 5},
                         Row{99, 4, 8, 0.3f, 5}}) {
        const CatLevelData& level = catLevelData(r.round);
        EXPECT_EQ(level.boxes, r.boxes) << r.round;
        EXPECT_EQ(level.swaps, r.swaps) << r.round;
        EXPECT_FLOAT_EQ(level.swapTime, r.time) << r.round;
        EXPECT_EQ(level.stars, r.stars) << r.round;
    }
    // The sum the play-through of eleven rounds below depends on: rounds 1 to 3 give 3 in all, 4
    // to 6 give 6, and 7 to 11 give 15.
    int stars = 0;
    for (int round = 1; round <= 11; ++round) stars += catLevelData(round).stars;
    EXPECT_EQ(stars, 24);
}

TEST_F(MiniFindCatTest, RoundOneSwapsTwoBoxesOnceAndTheSwapAlwaysMovesTheCatsBox) {
    // Several seeds, since the boxes are placed and swapped by chance. One seed could pass by
    // luck.
    for (long seed = 1; seed <= 6; ++seed) {
        engine::Random::seed(seed);
        openGame();
        seconds(2.45f);  // the countdown's last step brings the first round
        ASSERT_EQ(game->getBoxes().size(), 2u);
        // Read before the swap begins, as the box's target changes with it. With two boxes and one
        // swap, the cat must end on the other slot.
        const int start = game->getCatStartSlot();
        EXPECT_EQ(boxWith(BOXSTATE_CAT)->getTarget(), start);
        EXPECT_EQ(game->getRound(), 2) << "the round number moves on at once";
        // A tap while the boxes are shown or swapping is not claimed.
        touchAt(game->slotInWindow(0));
        EXPECT_FALSE(boxWith(BOXSTATE_EMPTY)->getSelected());
        seconds(2.1f);
        EXPECT_EQ(game->getSwapsDone(), 1);
        EXPECT_NE(boxWith(BOXSTATE_CAT)->getTarget(), start) << "seed " << seed;
        // The swap count is checked again once picking opens, so a further swap slipped in after
        // the first would be noticed.
        untilPick();
        EXPECT_EQ(game->getSwapsDone(), 1);
        engine::Director::instance().popScene();
        frame();
    }
}

TEST_F(MiniFindCatTest, AWrongPickInRoundOneEndsTheGameWithNoPoints) {
    openGame();
    seconds(2.45f);
    untilPick();
    // Clears the countdown and swap sounds, leaving only the answer to the pick for the next
    // check.
    played();
    tapBox(boxWith(BOXSTATE_EMPTY));
    EXPECT_EQ(played(), std::vector<std::string>{sound("junk")});
    tapBox(boxWith(BOXSTATE_CAT));  // the 2 s after a pick take no taps
    EXPECT_FALSE(boxWith(BOXSTATE_CAT)->getSelected());
    seconds(1.0f);
    shot("mini_findcat_wrong");
    // Together with the second before the picture this makes 2.1 s, just past the 2 s wait that
    // follows a pick, when the game ends.
    seconds(1.1f);
    EXPECT_EQ(game->getState(), MiniBaseLayer::kStateOver);
    EXPECT_EQ(game->getScore(), 0);
    // The panel needs time of its own to appear after the state has changed, so its title is
    // looked for only now.
    seconds(1.2f);
    EXPECT_TRUE(visible("Img_Fail_Title"));
}

TEST_F(MiniFindCatTest, FindingTheCatInRoundsOneToElevenGivesTwentyFourPointsAndAWin) {
    openGame();
    seconds(2.45f);
    for (int round = 1; round <= 11; ++round) {
        untilPick();
        played();
        tapBox(boxWith(BOXSTATE_CAT));
        EXPECT_TRUE(game->isFound()) << round;
        const std::vector<std::string> files = played();
        EXPECT_EQ(files, std::vector<std::string>{sound("catmiaomiao")});
        if (round == 4) shot("mini_findcat_found");
        // Steps just over the 2 s wait after a pick, so that untilPick then waits for the next
        // round and does not return on the old one.
        seconds(2.05f);
    }
    EXPECT_EQ(game->getScore(), 24);
    // The score alone does not end the game. A twelfth round is dealt, and the wrong pick in it
    // ends the game with the 24 points kept.
    untilPick();
    tapBox(boxWith(BOXSTATE_EMPTY));
    seconds(3.5f);
    EXPECT_TRUE(visible("Img_Success_Title"));
    EXPECT_FALSE(visible("Button_Retry"));
    tap("Button_Quit");
    frame();
    // The code arrives through the hook the fixture's SetUp installed, which has not been used yet
    // in this test.
    EXPECT_EQ(results, std::vector<int>{MiniGTools::kResultWon});
}

TEST_F(MiniFindCatTest, TheGameInPlayOnEveryScreenAndInChinese) {
    // The rounds choose the layout: round 1 shows two boxes, 6 shows three and 16 shows four. The
    // Chinese case comes last because the language, once set, stays until TearDown.
    for (auto [w, h, zh, round] : {std::tuple{960, 640, false, 6},
                                   {1920, 1080, false, 16},
                                   {1024, 768, false, 1},
                                   {960, 640, true, 16}}) {
        if (zh) engine::setDeviceLanguage(engine::Language::Chinese);
        openFrame(w, h);
        openGame();
        game->setRound(round);
        seconds(2.45f + 2.2f);
        shot("mini_findcat_" + std::to_string(w) + "x" + std::to_string(h) + (zh ? "_zh" : ""));
        untilPick();
        // A box's bounds are in its container's space, so the window point is converted first.
        // This shows that a tap on a slot hits its box at each screen shape.
        for (Box* box : game->getBoxes()) {
            const engine::Vec2 at = game->slotInWindow(box->getTarget());
            EXPECT_TRUE(box->getBoundingBox().containsPoint(
                game->getBoxContainer()->convertToNodeSpace(at)));
        }
    }
}

}  // namespace
