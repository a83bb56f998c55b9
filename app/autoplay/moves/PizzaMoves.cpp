// The pizza: the sauce brushed from the pot over the dough, three toppings from the list with
// Next between them; then the cheese, the pizza into the oven and the switch.
#include "app/autoplay/Moves.h"

namespace autoplay {
namespace {

// The brush's tip is 46 below the finger, the pot's mouth 33 above its middle: a few strokes in
// the pot, then rows over the dough.
void sauce(Plan& plan) {
    plan.about("pizza sauce", "the sauce brushed on");
    plan.down(on("Panel_Brush")).move(on("Panel_Bottle", -24, -158), 0.2);
    for (int i = 0; i < 3; ++i)
        plan.move(on("Panel_Bottle", 24, -158), 0.7).move(on("Panel_Bottle", -24, -158), 0.7);
    bool right = true;
    plan.move(on("Panel_Dish", -120, -200), 0.2);
    for (float y = -200; y <= 16; y += 36) {
        if (y != -200) plan.move(on("Panel_Dish", right ? -120 : 120, y), 0.05);
        plan.move(on("Panel_Dish", right ? 120 : -120, y), 0.5);
        right = !right;
    }
    plan.up().wait(2);
}

void bake(Plan& plan) {
    if (Sight::touchable("Panel_Cheese")) {
        plan.about("pizza bake", "the cheese");
        plan.wait(0.3).tap(on("Panel_Cheese")).wait(2.5);
    } else if (Sight::touchable("Panel_Pizza")) {
        plan.about("pizza bake", "the pizza into the oven");
        plan.drag(on("Panel_Pizza"), on("Panel_Collision"), 0.4).wait(0.8);
    } else if (Sight::touchable("Img_Part8_0")) {
        plan.about("pizza bake", "the oven's switch");
        plan.tap(on("Img_Part8_0")).wait(1);
    } else {
        plan.about("pizza bake", "waiting for the oven");
        plan.wait(0.5);
    }
}

}  // namespace

void pizzaMoves(Table& table, Plan& plan, int window) {
    if (window == WINDOW_ID_PIZZA_BAKE) return bake(plan);
    plan.about("pizza sauce", "waiting for the brush");
    if (Sight::touchable("Btn_Next")) return pressNext(plan);
    if (listReady()) return listPick(table, plan, "a topping");
    if (Sight::touchable("Panel_Brush")) return sauce(plan);
    plan.wait(0.5);
}

}  // namespace autoplay
