// Which screen's moves to play: pop-ups first (they sit over everything and take the touches),
// then the screen in front.
#include <string>

#include "app/autoplay/Moves.h"
#include "frame/GameScene.h"
#include "frame/UIManager.h"
#include "hall/CookListForm.h"

namespace autoplay {
namespace {

bool formShown(WINDOW_ID id) {
    const Form* form = UIManager::instance()->findForm(id);
    if (!form || !form->getParent()) return false;
    for (const engine::Node* n = form; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// The screen's name in the player's reports, before its moves name the step (a station's list
// is picked from before anything else is said about the screen).
std::string screenName(int window) {
    switch (window) {
        case WINDOW_ID_HALL:
            return "hall";
        case WINDOW_ID_CLEAN_WINDOW:
            return "window";
        case WINDOW_ID_COOKIE_ROLL:
            return "cookie roll";
        case WINDOW_ID_COOKIE_BAKE:
            return "cookie bake";
        case WINDOW_ID_CUPCAKE_STIR:
            return "cupcake stir";
        case WINDOW_ID_CUPCAKE_BAKE:
            return "cupcake bake";
        case WINDOW_ID_CUPCAKE_DECORATE:
            return "cupcake cream";
        case WINDOW_ID_COFFEE_GRIND:
            return "coffee grind";
        case WINDOW_ID_COFFEE_BOIL:
            return "coffee brew";
        case WINDOW_ID_COFFEE_DECORATE:
            return "coffee cup";
        case WINDOW_ID_PIZZA_SAUCE:
            return "pizza sauce";
        case WINDOW_ID_PIZZA_BAKE:
            return "pizza bake";
        case WINDOW_ID_SANDWICH_BAKE:
            return "sandwich toast";
        case WINDOW_ID_SANDWICH_DECORATE:
            return "sandwich fillings";
        case WINDOW_ID_DONUT_FRY:
            return "donut fry";
        case WINDOW_ID_DONUT_DECORATE:
            return "donut decorate";
        default:
            return "window " + std::to_string(window);
    }
}

}  // namespace

bool overScreenMoves(Table& table, Plan& plan) {
    if (Sight::nightRunning()) {
        plan.about("night", "waiting for the morning");
        plan.wait(0.5);
        return true;
    }
    for (WINDOW_ID pop : {WINDOW_ID_ALERT, WINDOW_ID_BUY_SUCCESS, WINDOW_ID_UNLOCK_ITEM,
                          WINDOW_ID_WELLDONE, WINDOW_ID_RATE_REWARD, WINDOW_ID_ROUND_COIN}) {
        if (formShown(pop)) {
            popupMoves(table, plan, pop);
            return true;
        }
    }
    if (formShown(WINDOW_ID_COOK_LIST)) {
        if (UIManager::instance()->find<CookListForm>(WINDOW_ID_COOK_LIST))
            orderMoves(table, plan);
        else
            loginRewardMoves(table, plan);
        return true;
    }
    const int window = Sight::window();
    if (window == WINDOW_ID_HOME) {
        titleMoves(table, plan);
        return true;
    }
    if (window == WINDOW_ID_NONE || window == WINDOW_ID_LOADING ||
        window == WINDOW_ID_GAME_LOADING) {
        plan.about("loading", "waiting for the screen");
        plan.wait(0.25);
        return true;
    }
    return false;
}

bool chooseMoves(Table& table, Plan& plan) {
    if (overScreenMoves(table, plan)) return true;
    const int window = Sight::window();
    plan.about(screenName(window), "");
    switch (window) {
        case WINDOW_ID_HALL:
            hallMoves(table, plan);
            return true;
        case WINDOW_ID_CLEAN_WINDOW:
            windowMoves(table, plan);
            return true;
        case WINDOW_ID_PIZZA_SAUCE:
        case WINDOW_ID_PIZZA_BAKE:
            pizzaMoves(table, plan, window);
            return true;
        case WINDOW_ID_COFFEE_GRIND:
        case WINDOW_ID_COFFEE_BOIL:
        case WINDOW_ID_COFFEE_DECORATE:
            coffeeMoves(table, plan, window);
            return true;
        case WINDOW_ID_SANDWICH_BAKE:
        case WINDOW_ID_SANDWICH_DECORATE:
            sandwichMoves(table, plan, window);
            return true;
        case WINDOW_ID_DONUT_FRY:
        case WINDOW_ID_DONUT_DECORATE:
            donutMoves(table, plan, window);
            return true;
        case WINDOW_ID_CUPCAKE_STIR:
        case WINDOW_ID_CUPCAKE_BAKE:
        case WINDOW_ID_CUPCAKE_DECORATE:
            cupcakeMoves(table, plan, window);
            return true;
        case WINDOW_ID_COOKIE_ROLL:
        case WINDOW_ID_COOKIE_BAKE:
            cookieMoves(table, plan, window);
            return true;
        default:
            break;
    }
    plan.about(screenName(window), "no moves for this screen");
    return false;
}

}  // namespace autoplay
