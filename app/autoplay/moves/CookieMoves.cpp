// The cookies: five strokes of the pin over the dough, then four shapes from the list, each
// cutter pressed onto the dough; the tray into the oven and its switch.
#include "app/autoplay/Moves.h"

namespace autoplay {
namespace {

void rollAndCut(Table& table, Plan& plan) {
    if (Sight::touchable("Btn_Next")) return pressNext(plan);
    if (Sight::touchable("Panel_Model")) {
        plan.about("cookie cut", "the cutter onto the dough");
        plan.drag(NodePlace{[] { return Sight::visible("Panel_Model"); }, "the cutter", {}},
                  inside("Panel_PuffPaste", "Panel_Seal"), 0.3)
            .wait(0.8);
        return;
    }
    if (listReady()) return listPick(table, plan, "a shape");
    if (Sight::touchable("Panel_Roll")) {
        plan.about("cookie roll", "a stroke of the pin");
        plan.drag(NodePlace{[] { return Sight::visible("Panel_Roll"); }, "the pin", {}},
                  inside("Panel_PuffPaste", "Panel_Collision"), 0.3)
            .wait(1.1);
        return;
    }
    plan.about("cookie roll", "waiting for the dough");
    plan.wait(0.3);
}

void bake(Plan& plan) {
    if (Sight::touchable("Btn_Next")) return pressNext(plan);
    if (Sight::touchable("Panel_Dish")) {
        plan.about("cookie bake", "the tray into the oven");
        plan.drag(NodePlace{[] { return Sight::visible("Panel_Dish"); }, "the tray", {}},
                  inside("Panel_Mashine", "Panel_Collision"), 0.4)
            .wait(0.8);
        return;
    }
    if (Sight::touchable(Sight::inside("Panel_Mashine", "Img_Part8_0"))) {
        plan.about("cookie bake", "the oven's switch");
        plan.tap(inside("Panel_Mashine", "Img_Part8_0")).wait(1);
        return;
    }
    plan.about("cookie bake", "waiting for the oven");
    plan.wait(0.3);
}

}  // namespace

void cookieMoves(Table& table, Plan& plan, int window) {
    if (window == WINDOW_ID_COOKIE_ROLL) return rollAndCut(table, plan);
    bake(plan);
}

}  // namespace autoplay
