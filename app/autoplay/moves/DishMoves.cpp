// Washing a dish: the dirty dish dragged into the sink that slid in under its desk, then the
// brush that flies in rubbed over the water stain until it is gone.
#include "app/autoplay/Moves.h"
#include "engine/ui/Widget.h"
#include "hall/HallForm.h"

namespace autoplay {
namespace {

constexpr int kGuideBrush = HallDishWashing::kGuideBrush;
// The stain fades a little with every stroke of the brush over the dish.
constexpr int kStrokes = 140;
constexpr float kStroke = 12;

engine::Node* hallPart(const char* name) {
    HallForm* hall = Sight::hall();
    return hall ? engine::ui::Widget::seekWidgetByName(hall, name) : nullptr;
}

void dishIntoSink(Plan& plan) {
    plan.about("hall", "the dirty dish into the sink");
    plan.drag(NodePlace{[] { return hallPart("Panel_Dish"); }, "the dirty dish", {}},
              on("Panel_BoxCollision"), 0.4)
        .wait(1.5);
}

void scrub(Plan& plan) {
    plan.about("hall", "brushing the stain off the table");
    engine::Node* dish = hallPart("Panel_Dish");
    if (!dish) return;
    const engine::Vec2 middle = Sight::pointOf(dish);
    plan.down(on("Img_CleanBrush")).move(at(middle.x, middle.y), 0.2);
    for (int i = 0; i < kStrokes; ++i)
        plan.move(at(middle.x + (i % 2 ? kStroke : -kStroke), middle.y), 0);
    plan.up().wait(1.5);
}

}  // namespace

bool dishMoves(Table&, Plan& plan) {
    HallForm* hall = Sight::hall();
    HallDishWashing* washing = hall ? hall->getDishWashing() : nullptr;
    if (!washing || washing->getWashingSeat() == 0) return false;
    if (Sight::touchable(hallPart("Panel_Dish"))) {
        dishIntoSink(plan);
    } else if (hall->getGuideType() == kGuideBrush &&
               Sight::touchable(hallPart("Img_CleanBrush"))) {
        scrub(plan);
    } else {
        plan.about("hall", "waiting for the sink");
        plan.wait(0.3);
    }
    return true;
}

}  // namespace autoplay
