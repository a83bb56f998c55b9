// What a listener is handed with each touch or key: the kind of event, the node of the listener
// being asked, and a way to keep the listeners behind from seeing it.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class EventDispatcher;
class Node;

class Event {
public:
    enum class Type { TOUCH, KEYBOARD };

    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Type getType() const { return type_; }
    // Listeners after the current one are not asked (a form on top keeps the back key).
    void stopPropagation() { stopped_ = true; }
    [[nodiscard]] bool isStopped() const { return stopped_; }
    // The node the listener being asked is bound to; null for fixed-priority listeners.
    [[nodiscard]] Node* getCurrentTarget() const { return currentTarget_; }

private:
    friend class EventDispatcher;
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    explicit EventTouch(EventCode code) : Event(Type::TOUCH), code_(code) {}
    [[nodiscard]] EventCode getEventCode() const { return code_; }

private:
    EventCode code_;
};

// BACK is the platform back key (Escape on desktop). Keys the game never asks about arrive as
// OTHER.
enum class KeyCode {
    NONE,
    BACK,
    MENU,
    ENTER,
    SPACE,
    LEFT,
    RIGHT,
    UP,
    DOWN,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    OTHER,
};

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode key, bool pressed)
        : Event(Type::KEYBOARD), key_(key), pressed_(pressed) {}
    [[nodiscard]] KeyCode getKeyCode() const { return key_; }
    [[nodiscard]] bool isPressed() const { return pressed_; }

private:
    KeyCode key_;
    bool pressed_;
};

}  // namespace engine
