// The cupcake: the mixer held in the bowl until the batter is mixed, the bowl poured into the
// cup; the cup into the oven and its switch; a cream from the list.
#include "app/autoplay/Moves.h"

namespace autoplay {
namespace {

// The whisk is 40 right of and 120 below the finger, the bowl's mixing place 30 above its middle.
void stir(Plan& plan) {
    if (Sight::touchable("Btn_Next")) return pressNext(plan);
    if (Sight::touchable("Panel_Stir")) {
        plan.about("cupcake stir", "mixing the batter");
        plan.down(on("Panel_Stir")).move(on("Panel_Bowl", -40, -150), 0.3).wait(5).up().wait(3);
        return;
    }
    if (Sight::touchable("Panel_Bowl")) {
        plan.about("cupcake stir", "the batter into the cup");
        plan.drag(on("Panel_Bowl"), on("Panel_Cup", 0, -35), 0.4).wait(2);
        return;
    }
    plan.about("cupcake stir", "waiting for the mixer");
    plan.wait(0.3);
}

void bake(Plan& plan) {
    if (Sight::touchable("Btn_Next")) return pressNext(plan);
    if (Sight::touchable("Panel_Cup")) {
        plan.about("cupcake bake", "the cup into the oven");
        plan.drag(on("Panel_Cup"), on("Panel_Mashine", 0, 31), 0.4).wait(0.8);
        return;
    }
    if (Sight::touchable(Sight::inside("Panel_Mashine", "Img_Part8_0"))) {
        plan.about("cupcake bake", "the oven's switch");
        plan.tap(inside("Panel_Mashine", "Img_Part8_0")).wait(1);
        return;
    }
    plan.about("cupcake bake", "waiting for the oven");
    plan.wait(0.3);
}

void decorate(Table& table, Plan& plan) {
    if (Sight::touchable("Btn_Next")) return pressNext(plan);
    if (listReady()) return listPick(table, plan, "a cream");
    plan.about("cupcake cream", "waiting for the list");
    plan.wait(0.3);
}

}  // namespace

void cupcakeMoves(Table& table, Plan& plan, int window) {
    if (window == WINDOW_ID_CUPCAKE_STIR) return stir(plan);
    if (window == WINDOW_ID_CUPCAKE_BAKE) return bake(plan);
    decorate(table, plan);
}

}  // namespace autoplay
