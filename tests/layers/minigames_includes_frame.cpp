// The mini-game package reaching into the café.
#include "minigames/MiniGame.h"

// Refused: not a module this one links.
#include "frame/Form.h"
