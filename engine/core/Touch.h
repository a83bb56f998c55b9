// One finger on the screen, as the listeners see it: where it is, where it was at the previous
// event, and where it went down. Locations are design points (origin bottom-left, y up).
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Touch {
public:
    Touch(int id, Vec2 start) : id_(id), start_(start), previous_(start), location_(start) {}

    // The dispatcher moves the finger before each moved, ended or cancelled event.
    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

    [[nodiscard]] int getId() const { return id_; }
    [[nodiscard]] Vec2 getLocation() const { return location_; }
    [[nodiscard]] Vec2 getPreviousLocation() const { return previous_; }
    [[nodiscard]] Vec2 getStartLocation() const { return start_; }
    [[nodiscard]] Vec2 getDelta() const { return location_ - previous_; }
    // The same places in frame pixels (origin top-left, y down), as gesture code records them.
    [[nodiscard]] Vec2 getLocationInView() const;
    [[nodiscard]] Vec2 getPreviousLocationInView() const;
    [[nodiscard]] Vec2 getStartLocationInView() const;

private:
    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

}  // namespace engine
