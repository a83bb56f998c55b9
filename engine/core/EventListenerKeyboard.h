// A key listener; forms use it for the back key. Listeners are asked front-most first, and one
// that stops the event keeps it from the forms below.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/EventListener.h"

namespace engine {

class EventListenerKeyboard : public EventListener {
public:
    using Handler = std::function<void(KeyCode, Event*)>;

    static EventListenerKeyboard* create() { return createAutoreleased<EventListenerKeyboard>(); }
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}

    Handler onKeyPressed;
    Handler onKeyReleased;
};

}  // namespace engine
