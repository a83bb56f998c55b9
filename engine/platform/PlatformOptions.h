// How a platform back end should run: the frame size, how long, the script and the screenshot
// to take at the end. Filled from the command line by app/main.cpp.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class FrameDriver;
class ScriptRunner;

struct PlatformOptions {
    // Frame pixels. A window opens at this size; headless renders at exactly this size.
    Size frameSize{960, 640};
    // Run this much time (virtual headless, real in a window), then stop.
    std::optional<double> seconds;
    // Start the game's clock at this epoch; headless otherwise starts at the system time.
    std::optional<double> clockEpoch;
    // Not owned; its check() has not run yet (the game registers commands while launching).
    ScriptRunner* script = nullptr;
    // Not owned; plays from inside the frames (the game's own player), ending the run when done.
    FrameDriver* driver = nullptr;
    // Screenshot written when the run ends; empty for none.
    std::string shotPath;
    // Headless: draw every frame, not only the ones a screenshot looks at.
    bool drawEveryFrame = false;
    // Headless: draw every frame from this much game time on (benchmarks of one screen).
    std::optional<double> drawFrom;
    // Headless: SDL's software renderer rather than OpenGL ES 2.
    bool softwareRenderer = false;
    std::string title = "Snack Café";
};

}  // namespace engine
