// The gesture screens stand on the frame alone.
#include "gesture/GestureDemo.h"

// Refused: not a module this one links.
#include "hall/HallForm.h"
