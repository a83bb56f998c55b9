// The hall's morning and evening: the time card swiped into the clock, the floor cleaned with
// the cleaner, the window reached and tapped on its days, and the open and close signs put away.
#include <string>

#include "app/autoplay/Moves.h"
#include "engine/core/Node.h"
#include "hall/HallForm.h"

namespace autoplay {
namespace {

constexpr int kTaskWindow = 8;

engine::Node* popPart(const char* name) {
    const HallForm* hall = Sight::hall();
    return hall ? Sight::partOf(hall->getPopNode(), name) : nullptr;
}

bool popShows(const char* name) {
    return popPart(name) != nullptr;
}

NodePlace popPlace(const char* name) {
    return {[name] { return popPart(name); }, name, {}};
}

bool floorDirty() {
    for (int i = 1; i <= 20; ++i)
        if (Sight::shows("Img_Dirty_" + std::to_string(i))) return true;
    return false;
}

void swipeCard(Table& table, Plan& plan, bool closing) {
    plan.about("hall", closing ? "the closing time card" : "the morning time card");
    if (!closing) plan.then([&table] { table.report.morning(Sight::coins()); });
    plan.wait(0.5)
        .drag(popPlace("Img_CheckIn_Page"), on("Img_CheckIn_Page", 0, 150), 0.3)
        .until([] { return !popShows("Img_CheckIn_Page"); }, 12, "the card stayed up");
}

void putSignAway(Plan& plan, bool opening) {
    plan.about("hall", opening ? "the open sign" : "the close sign");
    plan.until([] { return Sight::touchable(popPart("Btn_Close")); }, 6,
               "the sign's button took no touch")
        .wait(0.3)
        .tap(popPlace("Btn_Close"))
        .wait(1);
}

// The cleaner's mouth is 10 left of and 40 below the finger: one pass over each spot.
void cleanFloor(Plan& plan) {
    plan.about("hall", "cleaning the floor");
    plan.until([] { return Sight::touchable("Panel_Cleaner"); }, 8, "the cleaner took no touch")
        .down(on("Panel_Cleaner"));
    for (int i = 1; i <= 20; ++i) {
        const std::string spot = "Img_Dirty_" + std::to_string(i);
        if (Sight::shows(spot)) plan.move(on(spot, 10, -40), 0.3);
    }
    plan.up().wait(2);
}

bool windowPending(const HallForm& hall) {
    for (int task : hall.getPendingTasks())
        if (task == kTaskWindow) return true;
    return false;
}

void goToWindow(Plan& plan) {
    plan.about("hall", "going to the window");
    engine::Node* window = Sight::visible("Panel_Window");
    if (!window) {
        plan.wait(0.5);
        return;
    }
    if (scrollToward(plan, Sight::pointOf(window))) return;
    plan.wait(0.5)
        .tap(on("Panel_Window"))
        .until([] { return Sight::window() != WINDOW_ID_HALL; }, 6, "the window did not open");
}

}  // namespace

bool hallDayMoves(Table& table, Plan& plan) {
    const HallForm* hall = Sight::hall();
    if (!hall) return false;
    const int mode = hall->getHallMode();
    if (popShows("Img_CheckIn_Page")) {
        swipeCard(table, plan, mode != HALL_MODE_NEW_DAY && mode != HALL_MODE_PREPARING);
        return true;
    }
    if (popShows("Btn_Close")) {
        putSignAway(plan, mode != HALL_MODE_CLOSING);
        return true;
    }
    const bool cleaning = Sight::touchable("Panel_Cleaner");
    if (cleaning && floorDirty()) {
        cleanFloor(plan);
        return true;
    }
    if (mode == HALL_MODE_PREPARING && windowPending(*hall) && !cleaning) {
        goToWindow(plan);
        return true;
    }
    return false;
}

}  // namespace autoplay
