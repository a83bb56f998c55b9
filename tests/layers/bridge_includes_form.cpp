// The host bridge reaching up into the forms.
#include "bridge/QuillSDK.h"

// Refused: not a module this one links.
#include "frame/Form.h"
