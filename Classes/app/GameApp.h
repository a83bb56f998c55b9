// The game's application object: fixes the screen metrics from the window, writes the saved
// defaults of a first install, switches sound on and runs the loading screen.
#pragma once

#include <optional>

#include "engine/platform/Application.h"

class GameApp : public engine::Application {
public:
    struct Options {
        std::optional<long> seed;  // a fixed seed (scripts, tests) instead of the clock
        bool demoAds = false;      // the desktop host offers rewarded videos
    };
    explicit GameApp(Options options) : options_(options) {}

    // Red, green, blue and alpha 8 bits, depth 24, stencil 8, no multisampling.
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGameConfig();

private:
    Options options_;
};
