// A touch listener that is asked about each finger on its own. Its began handler claims the touch
// by answering true; only claimers hear that finger's moves and its end. A swallowing claimer
// keeps the touch from the listeners behind it.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"

namespace engine {

class EventListenerTouchOneByOne : public EventListener {
public:
    using BeganHandler = std::function<bool(Touch*, Event*)>;
    using Handler = std::function<void(Touch*, Event*)>;

    static EventListenerTouchOneByOne* create() {
        return createAutoreleased<EventListenerTouchOneByOne>();
    }
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    [[nodiscard]] bool isSwallowTouches() const { return swallow_; }

    // Without a began handler the listener never claims a touch.
    BeganHandler onTouchBegan;
    Handler onTouchMoved;
    Handler onTouchEnded;
    Handler onTouchCancelled;

private:
    bool swallow_ = false;
};

}  // namespace engine
