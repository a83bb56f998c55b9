// Input to the event dispatcher.
#include "engine/platform/DispatcherInputSink.h"

#include "engine/core/Director.h"

namespace engine {
namespace {

// Asks the director on each call, so the sink keeps no reference of its own that could go stale.
EventDispatcher& dispatcher() {
    return Director::instance().getEventDispatcher();
}

}  // namespace

// The id and point pass through unchanged; any conversion of coordinates has to happen before
// this.
void DispatcherInputSink::touchBegan(int id, Vec2 p) {
    dispatcher().dispatchTouchBegan(id, p);
}

void DispatcherInputSink::touchMoved(int id, Vec2 p) {
    dispatcher().dispatchTouchMoved(id, p);
}

void DispatcherInputSink::touchEnded(int id, Vec2 p) {
    dispatcher().dispatchTouchEnded(id, p);
}

void DispatcherInputSink::touchCancelled(int id, Vec2 p) {
    dispatcher().dispatchTouchCancelled(id, p);
}

// Press and release both go through here, told apart only by the flag.
void DispatcherInputSink::backKey(bool pressed) {
    dispatcher().dispatchKey(KeyCode::BACK, pressed);
}

}  // namespace engine
