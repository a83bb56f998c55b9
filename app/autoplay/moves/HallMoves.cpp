// The hall: what needs the player most comes first (the day's cards and signs, a dish in the
// sink, the customers), else a short wait for the room to change.
#include <algorithm>
#include <cmath>

#include "app/autoplay/Moves.h"
#include "hall/HallForm.h"

namespace autoplay {
namespace {

// The floor where a drag scrolls the room without touching a customer or a button.
constexpr float kFloorY = 560;
// How far in from the edges of the screen a thing counts as in sight.
constexpr float kMargin = 90;

}  // namespace

bool scrollToward(Plan& plan, engine::Vec2 point) {
    const float width = Sight::screenPoints().width;
    float shift = 0;  // how far the room should move right
    if (point.x < kMargin) shift = width / 2 - point.x;
    if (point.x > width - kMargin || Sight::underMenu(point)) shift = width / 2 - point.x;
    if (std::abs(shift) < 1) return false;
    shift = std::clamp(shift, -(width - 3 * kMargin), width - 3 * kMargin);
    // The drag starts well inside the screen: the rating entry sits at the right edge.
    const float from = shift > 0 ? kMargin : width - 2 * kMargin;
    plan.drag(at(from, kFloorY), at(from + shift, kFloorY), 0.3).wait(1.2);
    return true;
}

void hallMoves(Table& table, Plan& plan) {
    if (hallDayMoves(table, plan) || dishMoves(table, plan) || customerMoves(table, plan)) return;
    const HallForm* hall = Sight::hall();
    const int mode = hall ? hall->getHallMode() : -1;
    plan.about("hall", mode == HALL_MODE_OPEN      ? "waiting for a customer"
                       : mode == HALL_MODE_CLOSING ? "waiting for the night"
                                                   : "waiting for the day to start");
    plan.wait(0.5);
}

}  // namespace autoplay
