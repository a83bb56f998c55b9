#include "app/autoplay/Moves.h"
namespace autoplay {
void pizzaMoves(Table&, Plan& plan, int w) { plan.about("pizza " + std::to_string(w), "todo"); plan.giveUp("todo"); }
void coffeeMoves(Table&, Plan& plan, int w) { plan.about("coffee " + std::to_string(w), "todo"); plan.giveUp("todo"); }
void sandwichMoves(Table&, Plan& plan, int w) { plan.about("sandwich " + std::to_string(w), "todo"); plan.giveUp("todo"); }
void donutMoves(Table&, Plan& plan, int w) { plan.about("donut " + std::to_string(w), "todo"); plan.giveUp("todo"); }
void cupcakeMoves(Table&, Plan& plan, int w) { plan.about("cupcake " + std::to_string(w), "todo"); plan.giveUp("todo"); }
void cookieMoves(Table&, Plan& plan, int w) { plan.about("cookie " + std::to_string(w), "todo"); plan.giveUp("todo"); }
bool chooseHintMoves(Table& t, Plan& plan) { return chooseMoves(t, plan); }
void listPick(Table&, Plan&, const std::string&) {}
void pressNext(Plan&) {}
}
