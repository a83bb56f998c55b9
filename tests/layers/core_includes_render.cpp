// The engine core reaching up into render.
#include "engine/core/Node.h"

// Refused: not a module this one links.
#include "engine/render/Sprite.h"
