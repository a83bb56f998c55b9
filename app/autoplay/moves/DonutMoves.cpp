// The donut: the four rings from the plate into their places in the oil (number 1 at the left,
// 110 apart) and the fryer's switch; then for each donut on the belt a sauce from the list and
// the machine's button, Next, and the same with the candies.
#include <string>

#include "app/autoplay/Moves.h"

namespace autoplay {
namespace {

void fry(Plan& plan) {
    if (Sight::touchable("Btn_Next")) return pressNext(plan);
    for (int ring = 1; ring <= 4; ++ring) {
        const std::string name = "Img_Part" + std::to_string(ring);
        if (!Sight::touchable(Sight::inside("Panel_Dish", name))) continue;
        plan.about("donut fry", "ring " + std::to_string(ring) + " into the oil");
        plan.drag(inside("Panel_Dish", name), on("Panel_Donut_0", -165.0f + 110.0f * (ring - 1), 0),
                  0.4)
            .wait(0.6);
        return;
    }
    if (Sight::touchable(Sight::inside("Panel_Mashine", "Img_Part8_0"))) {
        plan.about("donut fry", "the fryer's switch");
        plan.tap(inside("Panel_Mashine", "Img_Part8_0")).wait(1);
        return;
    }
    plan.about("donut fry", "waiting for the fryer");
    plan.wait(0.3);
}

void decorate(Table& table, Plan& plan) {
    if (Sight::touchable("Btn_Next")) return pressNext(plan);
    const bool turnReady = Sight::touchable(Sight::inside("Panel_Mashine", "Img_Turn"));
    if (turnReady && table.donutPicked) {
        plan.about("donut decorate", "the machine's button");
        table.donutPicked = false;
        plan.tap(inside("Panel_Mashine", "Img_Turn")).wait(3.6);
        return;
    }
    if (turnReady && listReady()) {
        listPick(table, plan, "a sauce or a candy");
        plan.then([&table] { table.donutPicked = true; });
        return;
    }
    plan.about("donut decorate", "waiting for the next donut");
    plan.wait(0.3);
}

}  // namespace

void donutMoves(Table& table, Plan& plan, int window) {
    if (window == WINDOW_ID_DONUT_FRY) return fry(plan);
    decorate(table, plan);
}

}  // namespace autoplay
