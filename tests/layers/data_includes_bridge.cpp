// The saved state reaching up into the host bridge.
#include "data/SaveManage.h"

// Refused: not a module this one links.
#include "bridge/SoundManage.h"
