// The hall: what needs the player most comes first (the day's cards and signs, a dish in the
// sink, the customers), else a short wait for the room to change.
#include <algorithm>
#include <cmath>

#include "app/autoplay/Moves.h"
#include "hall/HallForm.h"

namespace autoplay {
namespace {

// The heights of the floor where a drag may start, the likeliest first.
constexpr float kFloorYs[] = {560, 600, 520, 640, 480, 680};
// How far in from the edges of the screen a thing counts as in sight.
constexpr float kMargin = 90;

// Where a drag at that x scrolls the room: a point of the floor that no customer or button
// takes (a finger put down on a seated customer presses the customer, and the room stays).
engine::Vec2 floorAt(float x) {
    const float height = Sight::screenPoints().height;
    for (float y : kFloorYs) {
        if (y >= height) continue;
        const engine::Node* taker = Sight::widgetAt({x, y});
        if (taker && taker->getName() == "ScrollView_Game") return {x, y};
    }
    return {x, kFloorYs[0]};
}

}  // namespace

bool scrollToward(Plan& plan, engine::Vec2 point) {
    const float width = Sight::screenPoints().width;
    float shift = 0;  // how far the room should move right
    if (point.x < kMargin) shift = width / 2 - point.x;
    if (point.x > width - kMargin || Sight::underMenu(point)) shift = width / 2 - point.x;
    if (std::abs(shift) < 1) return false;
    // The room stops at its ends, where the arrow pointing back comes up: a thing near the edge
    // there is as far in as it gets, and is touched where it is.
    const bool onScreen = point.x > 0 && point.x < width;
    if (onScreen && Sight::shows(shift > 0 ? "Panel_ToTip1" : "Panel_ToTip0")) return false;
    shift = std::clamp(shift, -(width - 3 * kMargin), width - 3 * kMargin);
    // The drag starts well inside the screen: the rating entry sits at the right edge.
    const engine::Vec2 from = floorAt(shift > 0 ? kMargin : width - 2 * kMargin);
    plan.drag(at(from.x, from.y), at(from.x + shift, from.y), 0.3).wait(1.2);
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
