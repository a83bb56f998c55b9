// Render reaching up into the widgets.
#include "engine/render/Sprite.h"

// Refused: not a module this one links.
#include "engine/ui/Widget.h"
