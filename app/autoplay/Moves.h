// The player's moves, one small file a screen (app/autoplay/moves/). Each looks at the screen
// and puts what a player would do next into the plan, naming the screen and the step.
#pragma once

#include <random>
#include <set>
#include <string>

#include "app/autoplay/DayReport.h"
#include "app/autoplay/Plan.h"
#include "app/autoplay/Sight.h"

namespace autoplay {

// What the moves share: the day's account, the seeded choices and what the player remembers.
struct Table {
    DayReport& report;
    std::mt19937 random;
    // Decorations bought so far (by their names in the lists).
    std::set<std::string> bought = {};
    // The customers whose payment is counted, by their ids (unique for the run).
    std::set<int> paid = {};
    // The coin-locked decoration being bought, and the day of the last purchase.
    std::string buying = {};
    int boughtOnDay = 0;
    // The donut on the machine has its pick.
    bool donutPicked = false;
    // The coins before a purchase, to count what it cost.
    int coinsBefore = 0;
    // A number 0..n-1 drawn from the seeded generator.
    int pick(int n) { return n <= 1 ? 0 : static_cast<int>(random() % static_cast<unsigned>(n)); }
};

// A widget inside a named part of the screen, found when the finger gets there.
inline NodePlace inside(const std::string& parent, const std::string& name, float dx = 0,
                        float dy = 0) {
    return {[parent, name] { return Sight::inside(parent, name); }, name, {dx, dy}};
}

// The moves for whatever is in front; false when the player has no move for it.
bool chooseMoves(Table& table, Plan& plan);
// What is not played on the café's screens: the title, the night, the loading screens and
// the pop-ups over the café; false when a café screen is in front.
bool overScreenMoves(Table& table, Plan& plan);
// Only what the guide overlay shows.
bool chooseHintMoves(Table& table, Plan& plan);
// The gesture the guide shows where the player can see it, as text (its kind and points);
// empty when none is shown.
[[nodiscard]] std::string shownHint();

// One screen each.
void titleMoves(Table& table, Plan& plan);
void loginRewardMoves(Table& table, Plan& plan);
void popupMoves(Table& table, Plan& plan, int window);
void hallMoves(Table& table, Plan& plan);
// The hall's parts: the morning and evening (card, floor, window, signs), the customers, the
// dishes; each returns false when it has nothing to do.
bool hallDayMoves(Table& table, Plan& plan);
bool customerMoves(Table& table, Plan& plan);
bool dishMoves(Table& table, Plan& plan);
// Scrolls the room so that the point (design points) comes into sight; false when it is.
bool scrollToward(Plan& plan, engine::Vec2 point);
void orderMoves(Table& table, Plan& plan);
void windowMoves(Table& table, Plan& plan);
void pizzaMoves(Table& table, Plan& plan, int window);
void coffeeMoves(Table& table, Plan& plan, int window);
void sandwichMoves(Table& table, Plan& plan, int window);
void donutMoves(Table& table, Plan& plan, int window);
void cupcakeMoves(Table& table, Plan& plan, int window);
void cookieMoves(Table& table, Plan& plan, int window);

// Shared by the stations: a pick from the ingredient list in front (buying one coin-locked
// decoration when the coins allow), the Next button, the well-done screen.
void listPick(Table& table, Plan& plan, const std::string& layer);
// The list in front has slid in and takes taps.
[[nodiscard]] bool listReady();
void pressNext(Plan& plan);

}  // namespace autoplay
