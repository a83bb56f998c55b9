// The named points of the hall-path layout ("Dot_<n>"), which the walking paths and the dish
// spots refer to by name. The layout is only read for its coordinates.
#pragma once

#include <map>
#include <string>

#include "engine/core/Geometry.h"

namespace hall_dots {

inline constexpr const char* kLayout = "ui/UI_Hall_Path.csb";
inline constexpr const char* kPanel = "Panel_Path";

using DotMap = std::map<std::string, engine::Vec2>;

// Every child of the panel, as "Dot_<tag>" -> position.
DotMap dotsByChildTag();
// "Dot_0" to "Dot_30", searched anywhere under the panel; missing names are skipped.
DotMap dotsByName();

}  // namespace hall_dots
