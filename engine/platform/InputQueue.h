// Touches and the back key as the machine reports them (frame pixels, top-left origin), kept
// until the start of the next frame. Feeding them from the director's frame-start hook means
// input always reaches listeners before that frame's schedules and actions, whether it came
// from the mouse, a touch screen or a script.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct InputEvent {
    enum class Type { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, BackKey };
    Type type = Type::TouchBegan;
    int touchId = 0;
    Vec2 framePixel;       // touches
    bool pressed = false;  // back key: pressed or released
};

// Where fed input goes, in design points: the event dispatcher in the game, a recorder in tests.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void touchBegan(int id, Vec2 designPoint) = 0;
    virtual void touchMoved(int id, Vec2 designPoint) = 0;
    virtual void touchEnded(int id, Vec2 designPoint) = 0;
    virtual void touchCancelled(int id, Vec2 designPoint) = 0;
    virtual void backKey(bool pressed) = 0;
};

class InputQueue {
public:
    void post(const InputEvent& event) { events_.push_back(event); }
    void touchBegan(int id, Vec2 framePixel);
    void touchMoved(int id, Vec2 framePixel);
    void touchEnded(int id, Vec2 framePixel);
    void touchCancelled(int id, Vec2 framePixel);
    void backKey(bool pressed);

    // Delivers everything posted so far in order, converting frame pixels to design points
    // with the director's current viewport. Input posted by a listener waits for the next feed.
    void feed(InputSink& sink);
    [[nodiscard]] size_t pending() const { return events_.size(); }
    [[nodiscard]] const std::vector<InputEvent>& events() const { return events_; }

private:
    std::vector<InputEvent> events_;
};

}  // namespace engine
