// The part of a run that every back end shares: it launches the application, feeds input and
// the script from the director's frame-start hook, frames each director frame with the
// renderer, decides when the run is over and what the exit code is. Back ends only supply the
// frame, the events and the timing.
#pragma once

#include <memory>

#include "engine/platform/Application.h"
#include "engine/platform/InputQueue.h"
#include "engine/platform/PlatformOptions.h"
#include "engine/platform/RenderTarget.h"

namespace engine {

class FrameSession {
public:
    FrameSession(const PlatformOptions& options, InputSink& sink,
                 std::unique_ptr<PlatformRenderer> renderer);
    // Takes the hook and the renderer back from the director and drops every scene.
    ~FrameSession();
    FrameSession(const FrameSession&) = delete;
    FrameSession& operator=(const FrameSession&) = delete;

    // Launches the application, then checks the script (the game registers its commands while
    // launching). false: nothing should run; exitCode() says why.
    bool launch(Application& app);
    // One director frame of dt seconds.
    void runFrame(float dt);
    // Time passes with animation stopped: no frame, but it counts towards --seconds.
    void skipFrame(float dt) { elapsed_ += dt; }
    // The frame was closed (window closed): the run ends after this loop turn.
    void requestStop() { stopRequested_ = true; }

    [[nodiscard]] bool shouldStop() const;
    // Takes the closing screenshot and reports a script that did not get to its end.
    [[nodiscard]] int finish();

    [[nodiscard]] InputQueue& input() { return input_; }
    [[nodiscard]] PlatformRenderer& renderer() { return *renderer_; }
    [[nodiscard]] double elapsed() const { return elapsed_; }

private:
    void onFrameStart();
    [[nodiscard]] bool timeIsUp() const;

    const PlatformOptions& options_;
    InputSink& sink_;
    std::unique_ptr<PlatformRenderer> renderer_;
    InputQueue input_;
    float frameDt_ = 0;
    double elapsed_ = 0;
    bool launched_ = false;
    bool stopRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace engine
