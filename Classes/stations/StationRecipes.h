// The one recipe table: for each snack type, its cooking stations in order (window, form,
// layout). The hall's first station, the menu bar's Next button, the form registry, the
// range of station windows and the music between stations all read it.
#pragma once

#include <span>

#include "frame/WindowId.h"

class Form;

namespace snack {

struct StationStep {
    WINDOW_ID window;
    const char* form;    // the class name, for logs and docs
    const char* layout;  // the layout file the station loads
    Form* (*make)();     // null while the station is not built yet
};

struct Recipe {
    int snackType;  // snack type of the configuration (1 coffee ... 6 sandwich)
    std::span<const StationStep> steps;
};

[[nodiscard]] std::span<const Recipe> recipes();
// The first station of a snack type, or 0 (none) for a type without a recipe.
[[nodiscard]] int firstStationOf(int snackType);
// The screen after a station step: the next station, the hall (5) after the last step, or 0
// for a window that is not a station.
[[nodiscard]] int nextWindowAfter(int window);
[[nodiscard]] bool isStationWindow(int window);
[[nodiscard]] bool isLastStation(int window);
// The step of a station window, or null.
[[nodiscard]] const StationStep* stationStep(int window);

}  // namespace snack
