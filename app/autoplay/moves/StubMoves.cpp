#include "app/autoplay/Moves.h"
namespace autoplay {
void cookieMoves(Table&, Plan& plan, int w) { plan.about("cookie " + std::to_string(w), "todo"); plan.giveUp("todo"); }
bool chooseHintMoves(Table& t, Plan& plan) { return chooseMoves(t, plan); }
}
