/*
 * Converts a touch's stored design points to frame pixels through the Director on every call; no
 * converted point is kept here.
 */
#include "engine/core/Touch.h"

#include "engine/core/Director.h"

namespace engine {

Vec2 Touch::getLocationInView() const {
    return Director::instance().convertDesignToFrame(location_);
}

Vec2 Touch::getPreviousLocationInView() const {
    return Director::instance().convertDesignToFrame(previous_);
}

Vec2 Touch::getStartLocationInView() const {
    return Director::instance().convertDesignToFrame(start_);
}

}  // namespace engine
