// The sandwich: the two slices into the toaster and its switch, the toast out onto the plates;
// the sauce squeezed over the bread and three fillings from the list with Next between them.
#include "app/autoplay/Moves.h"

namespace autoplay {
namespace {

void toast(Plan& plan) {
    if (Sight::touchable("Btn_Next")) return pressNext(plan);
    for (const char* slice : {"Panel_Bread1", "Panel_Bread2"}) {
        if (Sight::touchable(Sight::inside("Panel_Bread", slice))) {
            plan.about("sandwich toast", std::string("a slice into the toaster: ") + slice);
            plan.drag(inside("Panel_Bread", slice), on("Panel_Collision_Mashine"), 0.3).wait(1);
            return;
        }
    }
    if (Sight::touchable(Sight::inside("Panel_Mashine", "Img_Part8_0"))) {
        plan.about("sandwich toast", "the toaster's switch");
        plan.tap(inside("Panel_Mashine", "Img_Part8_0")).wait(1);
        return;
    }
    // The plates are hidden while their slices are in the toaster: the row they stand in says
    // where they go (slice 2 to the right, slice 1 to the left).
    const std::pair<const char*, float> outs[] = {{"Img_Part5", 330}, {"Img_Part4", -330}};
    for (const auto& [slice, dx] : outs) {
        if (Sight::touchable(Sight::inside("Panel_Mashine", slice))) {
            plan.about("sandwich toast", std::string("the toast out: ") + slice);
            plan.drag(inside("Panel_Mashine", slice), on("Panel_Bread", dx, -15), 0.3).wait(0.6);
            return;
        }
    }
    plan.about("sandwich toast", "waiting for the toaster");
    plan.wait(0.3);
}

void dress(Table& table, Plan& plan) {
    if (Sight::touchable("Btn_Next")) return pressNext(plan);
    if (listReady()) return listPick(table, plan, "a filling");
    if (Sight::touchable("Panel_Sauce")) {
        plan.about("sandwich fillings", "the sauce");
        plan.drag(on("Panel_Sauce"), on("Panel_Sandwich"), 0.3).wait(2);
        return;
    }
    plan.about("sandwich fillings", "waiting for the bread");
    plan.wait(0.3);
}

}  // namespace

void sandwichMoves(Table& table, Plan& plan, int window) {
    if (window == WINDOW_ID_SANDWICH_BAKE) return toast(plan);
    dress(table, plan);
}

}  // namespace autoplay
