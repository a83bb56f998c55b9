// The engine core using SDL.
#include "engine/core/Node.h"

// Refused: not a module this one links.
#include <SDL.h>
