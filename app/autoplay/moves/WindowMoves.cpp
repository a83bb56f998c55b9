// The window cleaning: the can's water over each of the four wet spots, the squeegee in rows over
// the whole pane, the brush over each stain, then the well-done board's close button.
#include <string>

#include "app/autoplay/Moves.h"

namespace autoplay {
namespace {

// The can's shower is 96 left of and 44 below the finger.
void water(Plan& plan) {
    plan.down(on("Img_WaterCan"));
    for (int spot : {1, 2, 4, 3}) {
        const std::string name = "Img_Water_" + std::to_string(spot);
        plan.move(on(name, 96, -44), 0.2).move(on(name, 100, -44), 0.5);
    }
    plan.up().wait(2.2);
}

// Rows about 60 points apart over the dirty pane, from its middle, left and right in turn.
void squeegee(Plan& plan) {
    constexpr float kRows[] = {130, 70, 10, -50, -110, -170, -230, -290, -330};
    constexpr float kLeft = -390, kRight = 410;
    plan.down(on("Img_Rop")).move(on("Panel_Dirty", kLeft, kRows[0]), 0.2);
    bool toRight = true;
    for (float y : kRows) {
        if (y != kRows[0]) plan.move(on("Panel_Dirty", toRight ? kLeft : kRight, y), 0.1);
        plan.move(on("Panel_Dirty", toRight ? kRight : kLeft, y), 0.6);
        toRight = !toRight;
    }
    plan.up().wait(2.2);
}

void brush(Plan& plan) {
    plan.down(on("Img_Brush"));
    for (int stain = 1; stain <= 4; ++stain) {
        const std::string name = "Img_Dirty_" + std::to_string(stain);
        plan.move(on(name), 0.2).move(on(name, 4, 0), 0.3);
    }
    plan.up().wait(2);
}

}  // namespace

void windowMoves(Table&, Plan& plan) {
    if (Sight::touchable("Btn_Close")) {
        plan.about("window", "the well-done board");
        plan.wait(0.3).tap(on("Btn_Close")).wait(1.5);
    } else if (Sight::touchable("Img_WaterCan") && Sight::shows("Img_Water_1")) {
        plan.about("window", "the water can");
        water(plan);
    } else if (Sight::touchable("Img_Rop")) {
        plan.about("window", "the squeegee");
        squeegee(plan);
    } else if (Sight::touchable("Img_Brush")) {
        plan.about("window", "the brush");
        brush(plan);
    } else {
        plan.about("window", "waiting for a tool");
        plan.wait(0.5);
    }
}

}  // namespace autoplay
