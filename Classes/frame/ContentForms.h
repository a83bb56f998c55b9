// Which form the café scene builds for a window identity. The screens register themselves here
// (hall, window cleaning, the fourteen station steps, the menu bar and the guide overlay), so the
// scene knows none of their classes.
#pragma once

#include <functional>

#include "frame/WindowId.h"

class Form;

namespace snack {

using FormMaker = std::function<Form*()>;

class ContentForms {
public:
    static void registerMaker(WINDOW_ID id, FormMaker maker);
    static void unregisterMaker(WINDOW_ID id);
    // A new form for the window, or null when none is registered or it could not be built.
    static Form* make(WINDOW_ID id);
    static bool has(WINDOW_ID id);
};

}  // namespace snack
