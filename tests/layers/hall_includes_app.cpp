// A screen reaching up into the start-up that registers it.
#include "hall/HallForm.h"

// Refused: not a module this one links.
#include "app/GameApp.h"
