// The hall: what needs the player most comes first (the day's cards and signs, a dish in the
// sink, the customers), else a short wait for the room to change.
#include <algorithm>
#include <cmath>

#include "app/autoplay/Moves.h"
#include "hall/HallForm.h"

namespace autoplay {
namespace {

// The heights of the floor where a drag may start, the likeliest first.
constexpr float kFloorYs[] = {560, 600, 520, 640, 480, 680, 440};
// How far in from the edges of the screen a thing counts as in sight.
constexpr float kMargin = 90;
// How far apart the points tried along the floor lie.
constexpr float kFloorStep = 40;

bool movesTheRoom(engine::Vec2 point) {
    const engine::Node* taker = Sight::widgetAt(point);
    return taker && taker->getName() == "ScrollView_Game";
}

// Where a drag that moves the room by `shift` starts: a point of the floor that no customer or
// button takes (a finger put down on a seated customer or on the gift box presses that, and the
// room stays) and from which the finger stays on the screen. The points are tried from the side
// the drag leaves inwards, starting well inside the screen (the rating entry sits at the right
// edge).
engine::Vec2 dragStart(float shift) {
    const engine::Size screen = Sight::screenPoints();
    const float first = shift > 0 ? kMargin : screen.width - 2 * kMargin;
    const float last = shift > 0 ? screen.width - kMargin - shift : kMargin - shift;
    const float step = shift > 0 ? kFloorStep : -kFloorStep;
    for (float x = first; shift > 0 ? x <= last : x >= last; x += step) {
        for (float y : kFloorYs) {
            if (y < screen.height && movesTheRoom({x, y})) return {x, y};
        }
    }
    return {first, kFloorYs[0]};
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
    const engine::Vec2 from = dragStart(shift);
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
