// The engine knows nothing of the café.
#include "engine/platform/Platform.h"

// Refused: not a module this one links.
#include "frame/Form.h"
