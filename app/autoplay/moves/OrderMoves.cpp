// The order list: the carousel turned by its arrow until the snack the customer's bubble shows
// is in front, then OK (the snack's first station opens).
#include "app/autoplay/Moves.h"
#include "frame/ContentForms.h"
#include "frame/UIManager.h"
#include "hall/CookListForm.h"
#include "hall/CookListRotateMenu.h"
#include "hall/HallForm.h"

namespace autoplay {
namespace {

const char* snackName(int type) {
    static const char* const kNames[] = {"?",     "coffee", "cookie",  "cupcake",
                                         "donut", "pizza",  "sandwich"};
    return type >= 1 && type <= 6 ? kNames[type] : kNames[0];
}

int inFront() {
    const auto* list = UIManager::instance()->find<CookListForm>(WINDOW_ID_COOK_LIST);
    const RotateMenu* menu = list ? list->getRotateMenu() : nullptr;
    return menu ? menu->getCurrentTag() : -1;
}

}  // namespace

void orderMoves(Table&, Plan& plan) {
    const int wanted = Sight::wantedSnack();
    const int station = HallForm::firstStationOf(wanted);
    plan.about("order list", std::string("ordering the ") + snackName(wanted));
    if (station > 0 && !snack::ContentForms::has(static_cast<WINDOW_ID>(station))) {
        plan.giveUp(std::string(snackName(wanted)) + " station not built");
        return;
    }
    if (inFront() != wanted) {
        plan.wait(0.6).tap(on("Btn_Left")).wait(0.6);
        return;
    }
    plan.until([] { return Sight::touchable("Btn_Ok"); }, 4, "OK took no touch")
        .wait(0.3)
        .tap(on("Btn_Ok"))
        .until([] { return Sight::window() != WINDOW_ID_HALL; }, 6, "no station opened");
}

}  // namespace autoplay
