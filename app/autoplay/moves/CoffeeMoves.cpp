// The coffee: three scoops of beans from the sack into the mill, the crank turned, the drawer
// pulled; the ground coffee, the water and the lid into the machine and its button; a cup from
// the list, the pot poured, a foam from the list and the milk jug poured.
#include <cmath>

#include "app/autoplay/Moves.h"

namespace autoplay {
namespace {

constexpr int kCrankTurns = 14;

// The scoop's tip is 39 left of and 5 above the finger, and tipped with beans 31 left of and
// 24 above it.
void scoop(Plan& plan) {
    plan.about("coffee grind", "a scoop of beans into the mill");
    plan.down(on("Panel_Shovel"))
        .move(on("Panel_Collision_Bag", 39, 5), 0.3)
        .wait(0.3)
        .move(on("Panel_Collision_Mashine", 35, 20), 0.4)
        .up()
        .wait(1.3);
}

// The crank turns about its hub, 12 above the middle of the bowl, 90 out.
void crank(Plan& plan) {
    plan.about("coffee grind", "turning the crank");
    constexpr float kRadius = 90, kHubY = -12;
    plan.down(on("Panel_Collision_Mashine", kRadius, kHubY));
    for (int step = 1; step <= kCrankTurns * 12; ++step) {
        const double angle = step * M_PI / 6;
        plan.move(on("Panel_Collision_Mashine", static_cast<float>(kRadius * std::cos(angle)),
                     static_cast<float>(kHubY + kRadius * std::sin(angle))),
                  0.05);
    }
    plan.up().wait(2.2);
}

void grind(Plan& plan) {
    if (Sight::touchable("Btn_Next")) return pressNext(plan);
    if (Sight::touchable("Panel_CoffeeBox")) {
        plan.about("coffee grind", "the drawer");
        plan.drag(on("Panel_CoffeeBox"), on("Panel_CoffeeBox", 190, 0), 0.4).wait(0.8);
        return;
    }
    if (Sight::touchable(Sight::inside("Panel_Mashine", "Img_Part4"))) return crank(plan);
    if (Sight::touchable("Panel_Shovel")) return scoop(plan);
    plan.about("coffee grind", "waiting for the mill");
    plan.wait(0.3);
}

void intoMachine(Plan& plan, const NodePlace& tool, const char* step) {
    plan.about("coffee brew", step);
    plan.drag(tool, on("Panel_Mashine_Collision"), 0.3).wait(1);
}

NodePlace named(const char* name) {
    return {[name] { return Sight::visible(name); }, name, {}};
}

void brew(Plan& plan) {
    if (Sight::touchable("Btn_Next")) return pressNext(plan);
    if (Sight::touchable("Panel_Coffee"))
        return intoMachine(plan, named("Panel_Coffee"), "the coffee");
    if (Sight::touchable("Panel_Water"))
        return intoMachine(plan, named("Panel_Water"), "the water");
    if (Sight::touchable(Sight::inside("Panel_Mashine", "Img_Part6")))
        return intoMachine(plan, inside("Panel_Mashine", "Img_Part6"), "the lid");
    if (Sight::touchable(Sight::inside("Panel_Mashine", "Img_Part7"))) {
        plan.about("coffee brew", "the button");
        plan.tap(inside("Panel_Mashine", "Img_Part7")).wait(1);
        return;
    }
    plan.about("coffee brew", "waiting for the machine");
    plan.wait(0.3);
}

// The pot's spout is 75 left of and 45 above the finger, the jug's 67 left of and 57 above.
void decorate(Table& table, Plan& plan) {
    if (Sight::touchable("Btn_Next")) return pressNext(plan);
    if (listReady()) return listPick(table, plan, "a cup or a foam");
    if (Sight::touchable("Panel_Coffee")) {
        plan.about("coffee cup", "pouring the coffee");
        plan.drag(on("Panel_Coffee"), on("Panel_Collision_Cup", 75, 45), 0.4).wait(2);
        return;
    }
    if (Sight::touchable("Panel_Milk")) {
        plan.about("coffee cup", "pouring the milk");
        plan.drag(on("Panel_Milk"), on("Panel_Collision_Cup", 67, 57), 0.4).wait(2);
        return;
    }
    plan.about("coffee cup", "waiting for the cup");
    plan.wait(0.3);
}

}  // namespace

void coffeeMoves(Table& table, Plan& plan, int window) {
    if (window == WINDOW_ID_COFFEE_GRIND) return grind(plan);
    if (window == WINDOW_ID_COFFEE_BOIL) return brew(plan);
    decorate(table, plan);
}

}  // namespace autoplay
