// The tables reaching up into the forms.
#include "Entity/ItemList.h"

// Refused: not a module this one links.
#include "frame/Form.h"
