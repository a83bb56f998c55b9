// Platform runs the engine; nothing of the engine below it reaches it.
#include "engine/anim/LayoutReader.h"

// Refused: not a module this one links.
#include "engine/platform/Platform.h"
