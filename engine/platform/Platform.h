// The narrow interface between the engine and the machine it runs on. app/main.cpp picks one
// back end (desktop window or headless) and hands it the game's Application.
//
// What a back end must supply:
//  - a frame: a window or an off-screen surface, with its size in pixels given to
//    Director::setFrameSize before the application launches, and again whenever it changes;
//  - a render target (RenderTarget.h) and a PlatformRenderer made for it (the session calls
//    its endFrame after each Director::mainLoop);
//  - the clock: Clock real in a window, virtual headless, started at --clock when given;
//  - the frame loop: FrameSession::runFrame at the director's animation interval (headless:
//    fixed 1/60 s steps as fast as it can), no frames while animation is stopped, and an end
//    when FrameSession::shouldStop says so;
//  - input: touches (touch id 0 for the mouse) and the back key posted to
//    FrameSession::input() in frame pixels, top-left origin; the session feeds them to the
//    event dispatcher at the start of the next frame, before schedules;
//  - lifecycle: Application::applicationDidEnterBackground / WillEnterForeground when the
//    frame is hidden and shown again.
#pragma once

#include <memory>

#include "engine/platform/Application.h"
#include "engine/platform/PlatformOptions.h"

namespace engine {

class Platform {
public:
    virtual ~Platform() = default;
    // Opens the frame, launches the application, runs frames until the end and closes the
    // frame again. Returns the process exit code: 0, or 1 when the script or screenshot failed
    // or the frame could not be opened.
    virtual int run(Application& app) = 0;
};

std::unique_ptr<Platform> createDesktopPlatform(const PlatformOptions& options);
std::unique_ptr<Platform> createHeadlessPlatform(const PlatformOptions& options);

}  // namespace engine
