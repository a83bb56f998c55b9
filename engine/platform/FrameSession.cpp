// Launch, frames and the end of a run, shared by the desktop and headless loops.
#include "engine/platform/FrameSession.h"

#include <iostream>

#include "engine/core/Director.h"
#include "engine/platform/FrameDriver.h"
#include "engine/platform/automation/ScriptRunner.h"

namespace engine {
namespace {

// Frame steps are floats: a run of n steps may sum a hair short of n/60 s.
constexpr double kTimeSlack = 1e-6;

}  // namespace

FrameSession::FrameSession(const PlatformOptions& options, InputSink& sink,
                           std::unique_ptr<PlatformRenderer> renderer)
    : options_(options), sink_(sink), renderer_(std::move(renderer)) {
    Director& director = Director::instance();
    director.setRenderer(renderer_.get());
    director.setFrameStartHook([this] { onFrameStart(); });
    if (options_.script) {
        options_.script->setScreenshotHandler([this](const std::string& path) {
            const auto fault = renderer_->saveScreenshot(path);
            return fault ? CommandResult::failure(*fault) : CommandResult::success();
        });
    }
}

FrameSession::~FrameSession() {
    if (options_.script) options_.script->setScreenshotHandler({});
    Director& director = Director::instance();
    director.setFrameStartHook({});
    director.setRenderer(nullptr);
    // Scenes hold nodes that may hold textures of this renderer: all go before it does.
    director.reset();
}

bool FrameSession::launch(Application& app) {
    if (!app.applicationDidFinishLaunching()) {
        std::cerr << "snackcafe: the application did not start\n";
        exitCode_ = 1;
        return false;
    }
    if (options_.script && !options_.script->check()) {
        exitCode_ = 1;
        return false;
    }
    launched_ = true;
    return true;
}

void FrameSession::runFrame(float dt) {
    frameDt_ = dt;
    Director::instance().mainLoop(dt);
    renderer_->endFrame();
    elapsed_ += dt;
}

void FrameSession::onFrameStart() {
    // The script's input joins what the machine reported, and all of it is fed before the
    // frame's schedules see anything. The script starts once the first scene runs, so that
    // its first line can already name what the game shows.
    if (options_.script && Director::instance().getRunningScene()) {
        options_.script->advance(frameDt_, input_);
    }
    if (options_.driver && Director::instance().getRunningScene()) {
        options_.driver->advance(frameDt_, input_);
    }
    input_.feed(sink_);
}

bool FrameSession::timeIsUp() const {
    return options_.seconds && elapsed_ >= *options_.seconds - kTimeSlack;
}

bool FrameSession::shouldStop() const {
    if (stopRequested_ || Director::instance().isEnding() || timeIsUp()) return true;
    if (options_.driver && options_.driver->isFinished()) return true;
    return options_.script && options_.script->isFinished();
}

int FrameSession::finish() {
    if (ScriptRunner* script = options_.script) {
        if (timeIsUp()) script->stopEarly("--seconds ran out");
        if (Director::instance().isEnding()) script->stopEarly("the game ended");
        script->stopEarly("the window was closed");
        if (script->hasFailed()) exitCode_ = 1;
    }
    if (FrameDriver* driver = options_.driver; driver && launched_) {
        if (timeIsUp()) driver->stopEarly("--seconds ran out");
        if (Director::instance().isEnding()) driver->stopEarly("the program ended");
        driver->stopEarly("the window was closed");
        if (driver->exitCode() != 0) exitCode_ = driver->exitCode();
    }
    if (launched_ && !options_.shotPath.empty()) {
        if (auto fault = renderer_->saveScreenshot(options_.shotPath)) {
            std::cerr << "snackcafe: --shot " << options_.shotPath << ": " << *fault << '\n';
            exitCode_ = 1;
        }
    }
    return exitCode_;
}

}  // namespace engine
