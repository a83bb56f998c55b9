// Something that plays the program from inside the frame loop, the way a person at the screen
// would: at the start of each frame it looks at the running scene and posts touches, which reach
// the listeners in that same frame. The platform calls it from the frame-start hook, after a
// script's share of the frame; the run ends when it is finished.
#pragma once

#include <string>

namespace engine {

class InputQueue;

class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // One frame's share: dt is the frame's time step.
    virtual void advance(float dt, InputQueue& input) = 0;
    // The run ends before the driver is done (time up, the program ended, window closed).
    virtual void stopEarly(const std::string& why) = 0;
    [[nodiscard]] virtual bool isFinished() const = 0;
    [[nodiscard]] virtual int exitCode() const = 0;
};

}  // namespace engine
