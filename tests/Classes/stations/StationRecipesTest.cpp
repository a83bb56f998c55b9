// The recipe table and the frame agree on which windows are cooking stations: the frame knows
// only the range (for the station music and the back key), the table fills it step by step.
#include "stations/StationRecipes.h"

#include <gtest/gtest.h>

#include "frame/WindowId.h"

TEST(StationRecipes, EveryWindowOfTheStationRangeIsOneRecipeStep) {
    for (int window = WINDOW_ID_NONE; window <= WINDOW_ID_SLOTS; ++window) {
        SCOPED_TRACE(window);
        EXPECT_EQ(isStationWindowId(window), snack::isStationWindow(window));
        EXPECT_EQ(isStationWindowId(window), snack::stationStep(window) != nullptr);
    }
}

TEST(StationRecipes, NoWindowIsTheStepOfTwoRecipes) {
    int steps = 0;
    for (const snack::Recipe& recipe : snack::recipes()) {
        for (const snack::StationStep& step : recipe.steps) {
            EXPECT_TRUE(isStationWindowId(step.window)) << step.form;
            ++steps;
        }
    }
    EXPECT_EQ(steps, WINDOW_ID_DONUT_DECORATE - WINDOW_ID_COOKIE_ROLL + 1);
}
