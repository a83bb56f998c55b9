// A frame source reaching up into the hall: the build must refuse it.
#include "frame/Form.h"

// Refused: not a module this one links.
#include "hall/HallForm.h"
