// Queued input, delivered at the start of a frame.
#include "engine/platform/InputQueue.h"

#include "engine/core/Director.h"

namespace engine {

// Touches and back-key presses become events in one queue, in arrival order, and feeding later
// replays them into a sink with touch positions converted from frame pixels to design points.
void InputQueue::touchBegan(int id, Vec2 p) {
    post({InputEvent::Type::TouchBegan, id, p, false});
}

void InputQueue::touchMoved(int id, Vec2 p) {
    post({InputEvent::Type::TouchMoved, id, p, false});
}

void InputQueue::touchEnded(int id, Vec2 p) {
    post({InputEvent::Type::TouchEnded, id, p, false});
}

void InputQueue::touchCancelled(int id, Vec2 p) {
    post({InputEvent::Type::TouchCancelled, id, p, false});
}

void InputQueue::backKey(bool pressed) {
    post({InputEvent::Type::BackKey, 0, {}, pressed});
}

void InputQueue::feed(InputSink& sink) {
    std::vector<InputEvent> batch;
    // Swapping empties the queue before the first listener runs, so a listener that posts appends
    // to events_ and not to the vector being walked, where growth would invalidate the loop's
    // iterators.
    batch.swap(events_);
    const Director& director = Director::instance();
    for (const InputEvent& e : batch) {
        // Converted at delivery, so a viewport changed since posting still applies. A back key's
        // point is converted too but not passed on.
        const Vec2 design = director.convertFrameToDesign(e.framePixel);
        switch (e.type) {
            case InputEvent::Type::TouchBegan:
                sink.touchBegan(e.touchId, design);
                break;
            case InputEvent::Type::TouchMoved:
                sink.touchMoved(e.touchId, design);
                break;
            case InputEvent::Type::TouchEnded:
                sink.touchEnded(e.touchId, design);
                break;
            case InputEvent::Type::TouchCancelled:
                sink.touchCancelled(e.touchId, design);
                break;
            case InputEvent::Type::BackKey:
                sink.backKey(e.pressed);
                break;
        }
    }
}

}  // namespace engine
