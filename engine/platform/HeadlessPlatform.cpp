// Frames without a window, on the virtual clock.
#include "engine/platform/HeadlessPlatform.h"

#include <SDL.h>

#include <chrono>
#include <iostream>

#include "engine/audio/RecordingAudio.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/platform/DispatcherInputSink.h"
#include "engine/platform/FrameSession.h"
#include "engine/platform/OnDemandRenderer.h"
#include "engine/render/SoftwareTarget.h"

namespace engine {
namespace {

double systemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// The render module's software target: a surface in the renderer's own pixel layout, which
// SDL draws into with no video driver at all.
struct OffscreenTarget {
    explicit OffscreenTarget(Size pixels) {
        target.pixels = pixels;
        target.renderer = createSoftwareTarget(static_cast<int>(pixels.width),
                                               static_cast<int>(pixels.height), &target.surface);
    }
    ~OffscreenTarget() {
        if (target.renderer) SDL_DestroyRenderer(target.renderer);
        if (target.surface) SDL_FreeSurface(target.surface);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    RenderTarget target;
};

}  // namespace

std::unique_ptr<Platform> createHeadlessPlatform(const PlatformOptions& options) {
    return std::make_unique<HeadlessPlatform>(options);
}

int HeadlessPlatform::run(Application& app) {
    OffscreenTarget offscreen(options_.frameSize);
    if (!offscreen.target.renderer) {
        std::cerr << "snackcafe: no off-screen frame: " << SDL_GetError() << '\n';
        return 1;
    }
    Clock::instance().setVirtual(options_.clockEpoch.value_or(systemNow()));
    // Headless runs play nothing; the recorder keeps what would have played for the script.
    AudioEngine::install(std::make_unique<RecordingAudio>());
    Director::instance().setFrameSize(options_.frameSize);
    DispatcherInputSink dispatcher;
    FrameSession session(options_, sink_ ? *sink_ : dispatcher,
                         std::make_unique<detail::OnDemandRenderer>(
                             makePlatformRenderer(offscreen.target), options_.drawEveryFrame));
    if (!session.launch(app)) {
        Clock::instance().setReal();
        return session.finish();
    }
    while (!session.shouldStop()) {
        if (Director::instance().isAnimating()) {
            session.runFrame(kFrameStep);
        } else {
            session.skipFrame(kFrameStep);
        }
        Clock::instance().advance(kFrameStep);
    }
    const int exitCode = session.finish();
    // Back to the machine clock for whatever runs in this process next (tests above all).
    Clock::instance().setReal();
    return exitCode;
}

}  // namespace engine
