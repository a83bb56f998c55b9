// What every hands-on screen shares when the player drags a tool and is shown hints: the tool
// put under the finger, and the guide hint on a schedule key of its own, so that cancelling a
// hint never stops the screen's other timers (an oven, a busy flag, a step's delays).
#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace snack {

// Places the tool so that its anchor is at a world point (the finger), in its parent's space.
void moveUnderFinger(engine::Node* tool, engine::Vec2 worldPoint);

class GuideSchedule {
public:
    static constexpr float kDelay = 2.0f;  // a still player is shown the next move

    // The hint runs on `owner`'s scheduler under `key`, so it dies with the owner.
    GuideSchedule(engine::Node* owner, std::string key) : owner_(owner), key_(std::move(key)) {}
    // Cancels, then shows the hint `kDelay` seconds later.
    void arm(std::function<void()> show);
    // Cancels, then arms after `delay` (the wait after a released tool).
    void armAfter(float delay, std::function<void()> show);
    // Hides the guide overlay's gesture and drops the pending hint and re-arm, nothing else.
    void cancel();
    [[nodiscard]] bool isPending() const;

private:
    engine::Node* owner_;
    std::string key_;
};

}  // namespace snack
