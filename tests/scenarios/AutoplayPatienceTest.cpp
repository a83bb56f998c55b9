// [scenarios][autoplay] the player's patience on one step: the game's progress and the fresh
// hints of the hints-only player restart it, a hint that keeps drifting only for a while.
#include "app/autoplay/Patience.h"

#include <gtest/gtest.h>

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kLimit = autoplay::Patience::kHintedStepLimit;

// `seconds` of frames, each with a hint never seen before (its points drift) when asked.
void play(autoplay::Patience& patience, double seconds, bool freshHints) {
    for (double t = 0; t < seconds; t += kFrame) patience.frame(kFrame, false, freshHints);
}

// A hint whose points move every frame keeps the wait at nothing only for the step's limit;
// then the wait grows as if no hint were shown, so the player names the place.
TEST(AutoplayPatience, ADriftingHintStopsCountingAfterTheStepLimit) {
    autoplay::Patience patience;
    play(patience, kLimit - 1, true);
    EXPECT_LT(patience.waited(), 0.1);
    play(patience, 31, true);
    EXPECT_GT(patience.waited(), 29.0);
    EXPECT_LT(patience.waited(), 31.1);
}

// What restarts the wait, and what does not, case by case.
TEST(AutoplayPatience, ProgressAndFreshHintsRestartTheWait) {
    struct Case {
        const char* what;
        double before;         // seconds of drifting hints first
        bool progressed;       // the mark moves on the next frame
        bool restarted;        // the player takes a step of its own first
        double waitedAtLeast;  // after 20 s with no fresh hint, then one frame with one
        double waitedAtMost;
    };
    const Case cases[] = {
        {"a fresh hint within the step", 10, false, false, 0, 0.1},
        {"a fresh hint past the step's limit", kLimit + 1, false, false, 20, 22},
        {"progress starts the step again", kLimit + 1, true, false, 0, 0.1},
        {"a step of the player's own does not", kLimit + 1, false, true, 20, 22},
    };
    for (const Case& c : cases) {
        autoplay::Patience patience;
        play(patience, c.before, true);
        if (c.restarted) patience.restart();
        patience.frame(kFrame, c.progressed, false);
        play(patience, 20, false);
        patience.frame(kFrame, false, true);
        EXPECT_GE(patience.waited(), c.waitedAtLeast) << c.what;
        EXPECT_LE(patience.waited(), c.waitedAtMost) << c.what;
    }
}

// Without hints the wait is the game's time since it last moved on.
TEST(AutoplayPatience, WithoutHintsTheWaitIsTheTimeSinceProgress) {
    autoplay::Patience patience;
    play(patience, 40, false);
    EXPECT_NEAR(patience.waited(), 40, 0.05);
    patience.frame(kFrame, true, false);
    EXPECT_NEAR(patience.waited(), kFrame, 1e-9);
}

}  // namespace
