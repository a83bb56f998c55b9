// Hands fed input to the director's event dispatcher: the sink every back end uses.
#pragma once

#include "engine/platform/InputQueue.h"

namespace engine {

class DispatcherInputSink : public InputSink {
public:
    void touchBegan(int id, Vec2 designPoint) override;
    void touchMoved(int id, Vec2 designPoint) override;
    void touchEnded(int id, Vec2 designPoint) override;
    void touchCancelled(int id, Vec2 designPoint) override;
    void backKey(bool pressed) override;
};

}  // namespace engine
