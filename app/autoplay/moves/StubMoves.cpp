#include "app/autoplay/Moves.h"
namespace autoplay {
bool chooseHintMoves(Table& t, Plan& plan) { return chooseMoves(t, plan); }
}
