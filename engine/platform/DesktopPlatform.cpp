// The desktop frame loop.
#include "engine/platform/DesktopPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/platform/DesktopEvents.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/DispatcherInputSink.h"
#include "engine/platform/FrameSession.h"

namespace engine {
namespace {

// After a stall (a debugger, a dragged window) the game moves on by one long frame at most.
constexpr double kLongestFrame = 0.25;
// While animation is stopped, how long to sleep waiting for an event.
constexpr int kIdleWaitMs = 100;

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// SDL is started for the window's lifetime and stopped after it.
struct SdlVideo {
    SdlVideo() : ok(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}
    ~SdlVideo() { SDL_Quit(); }
    bool ok;
};

void startClock(const PlatformOptions& options) {
    Clock& clock = Clock::instance();
    clock.setReal();
    // A window keeps real time, shifted so that it starts at the asked-for moment.
    if (options.clockEpoch) clock.advance(*options.clockEpoch - clock.now());
}

// Sleeps until the deadline, waking a little early: SDL_Delay tends to oversleep.
void sleepUntil(double deadline) {
    const double ms = (deadline - secondsNow()) * 1000;
    SDL_Delay(ms >= 2 ? static_cast<Uint32>(ms - 1) : 0);
}

// Frames at the director's interval until the session says stop. Deadlines advance by whole
// intervals so that oversleeping one frame does not slow every frame after it.
void loop(detail::DesktopEvents& events, FrameSession& session) {
    double last = secondsNow();
    double deadline = last;
    while (!session.shouldStop()) {
        events.pollAll();
        const double now = secondsNow();
        if (!Director::instance().isAnimating()) {
            SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
            session.skipFrame(static_cast<float>(secondsNow() - now));
            last = deadline = secondsNow();
            continue;
        }
        if (now < deadline) {
            sleepUntil(deadline);
            continue;
        }
        session.runFrame(static_cast<float>(std::min(now - last, kLongestFrame)));
        last = now;
        const double interval = Director::instance().getAnimationInterval();
        deadline += interval;
        // A whole frame late (a stall): start counting again rather than rush to catch up.
        if (deadline <= now) deadline = now + interval;
    }
}

}  // namespace

std::unique_ptr<Platform> createDesktopPlatform(const PlatformOptions& options) {
    return std::make_unique<DesktopPlatform>(options);
}

int DesktopPlatform::run(Application& app) {
    app.initGLContextAttrs();
    SdlVideo sdl;
    detail::DesktopWindow window;
    if (!sdl.ok || !window.open(options_.title, options_.frameSize)) {
        std::cerr << "snackcafe: no window: " << (sdl.ok ? window.error() : SDL_GetError())
                  << " (--headless runs without one)\n";
        return 1;
    }
    startClock(options_);
    Director::instance().setFrameSize(window.pixelSize());
    DispatcherInputSink sink;
    FrameSession session(options_, sink, makePlatformRenderer(window.target()));
    detail::DesktopEvents events(window, session, app);
    if (session.launch(app)) loop(events, session);
    return session.finish();
}

}  // namespace engine
