#include "Entity/HallDots.h"

namespace hall_dots {

// The hall-path layout is read through the layout reader once it is part of the engine; until
// then there are no named dots and every path point sits at the origin.
DotMap dotsByChildTag() {
    return {};
}
DotMap dotsByName() {
    return {};
}

}  // namespace hall_dots
