// The widgets reaching up into the layout reader.
#include "engine/ui/Widget.h"

// Refused: not a module this one links.
#include "engine/anim/LayoutReader.h"
