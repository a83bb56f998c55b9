// Runs a script on the headless back end with a scene a test builds, recording the input that
// reaches the sink frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/automation/ScriptRunner.h"
#include "engine/platform/automation/TreeDump.h"

namespace platform_tests {

// One line per event: "<frame> <what> <x>,<y>" with design points.
class RecordingSink : public engine::InputSink {
public:
    // The four touch callbacks differ only in the word they pass to note(). A touch of finger 0
    // that begins at (450, 325) in frame 3 is kept as "3 began 0 450,325".
    void touchBegan(int id, engine::Vec2 p) override { note("began", id, p); }
    void touchMoved(int id, engine::Vec2 p) override { note("moved", id, p); }
    void touchEnded(int id, engine::Vec2 p) override { note("ended", id, p); }
    void touchCancelled(int id, engine::Vec2 p) override { note("cancelled", id, p); }
    void backKey(bool pressed) override {
        lines.push_back(frame() + (pressed ? " back pressed" : " back released"));
    }
    std::vector<std::string> lines;

private:
    static std::string frame() {
        // The frame number is read when the event reaches the sink, not when the script asked for
        // it.
        return std::to_string(engine::Director::instance().getTotalFrames());
    }
    void note(const char* what, int id, engine::Vec2 p) {
        lines.push_back(frame() + " " + what + " " + std::to_string(id) + " " +
                        engine::formatNumber(p.x) + "," + engine::formatNumber(p.y));
    }
};

class SceneApplication : public engine::Application {
public:
    explicit SceneApplication(std::function<void(engine::Scene*)> build)
        : build_(std::move(build)) {}
    // The design size is set before build_ runs, so the scene can be laid out against it, and the
    // scene is filled before it is handed to the director.
    bool applicationDidFinishLaunching() override {
        engine::Director& director = engine::Director::instance();
        director.setDesignResolutionSize(960, 640, engine::ResolutionPolicy::SHOW_ALL);
        engine::Scene* scene = engine::Scene::create();
        // Calling an empty std::function throws, so a run without a builder simply gets an empty
        // scene.
        if (build_) build_(scene);
        director.runWithScene(scene);
        return true;
    }

private:
    std::function<void(engine::Scene*)> build_;
};

struct HeadlessRun {
    // Stays -1 until the platform has returned its own code.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the script to its end and returns the exit code with everything written to both streams.
// options is taken by value, so setting its script pointer does not touch the caller's copy.
inline HeadlessRun runHeadless(const std::string& script, engine::PlatformOptions options = {},
                               engine::InputSink* sink = nullptr,
                               std::function<void(engine::Scene*)> build = {}) {
    std::ostringstream out, err;
    // The runner writes to the two streams and the platform uses the runner, so they are declared
    // in this order and each outlives its user.
    engine::ScriptRunner runner("t.script", script, out, err);
    options.script = &runner;
    engine::HeadlessPlatform platform(options);
    platform.setInputSink(sink);
    SceneApplication app(std::move(build));
    HeadlessRun run;
    run.exitCode = platform.run(app);
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace platform_tests
