// Frames without a window, on the virtual clock.
#include "engine/platform/HeadlessPlatform.h"

#include <SDL.h>

#include <chrono>
#include <iostream>

#include "engine/audio/RecordingAudio.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/DispatcherInputSink.h"
#include "engine/platform/FrameSession.h"
#include "engine/platform/GlesOffscreen.h"
#include "engine/platform/OnDemandRenderer.h"
#include "engine/render/SoftwareTarget.h"

namespace engine {
namespace {

double systemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// The frame: OpenGL ES 2 on the offscreen video driver when the machine has EGL, else the
// render module's software target (a surface in the renderer's own pixel layout, which SDL
// draws into with no video driver at all).
struct OffscreenTarget {
    OffscreenTarget(Size pixels, bool software) {
        target.pixels = pixels;
        if (!software) {
            if (gles.open(pixels)) {
                target.renderer = gles.renderer();
                return;
            }
            log("Headless: drawing with the software renderer (no OpenGL ES 2: %s)",
                gles.why().c_str());
        }
        target.renderer = createSoftwareTarget(static_cast<int>(pixels.width),
                                               static_cast<int>(pixels.height), &target.surface);
    }
    ~OffscreenTarget() {
        if (target.surface) {
            SDL_DestroyRenderer(target.renderer);
            SDL_FreeSurface(target.surface);
        }
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    detail::GlesOffscreen gles;
    RenderTarget target;
};

}  // namespace

// One line on how fast the run went, and what drawing every frame cost (for benchmarks).
void HeadlessPlatform::reportRun(const FrameSession& session,
                                 const detail::OnDemandRenderer& drawing, double seconds) const {
    log("Headless: %.1f s of game time in %.2f s, %u frames drawn", session.elapsed(), seconds,
        drawing.drawnFrames());
    if (drawing.recentFrames() == 0) return;
    log("Headless: the last %u frames drew %.2f frame-sized layers in %.3f ms each",
        drawing.recentFrames(), drawing.recentLayers(), drawing.recentMilliseconds());
}

std::unique_ptr<Platform> createHeadlessPlatform(const PlatformOptions& options) {
    return std::make_unique<HeadlessPlatform>(options);
}

int HeadlessPlatform::run(Application& app) {
    app.initGLContextAttrs();
    OffscreenTarget offscreen(options_.frameSize, options_.softwareRenderer);
    if (!offscreen.target.renderer) {
        std::cerr << "snackcafe: no off-screen frame: " << SDL_GetError() << '\n';
        return 1;
    }
    const double started = systemNow();
    Clock::instance().setVirtual(options_.clockEpoch.value_or(systemNow()));
    // Headless runs play nothing; the recorder keeps what would have played for the script.
    AudioEngine::install(std::make_unique<RecordingAudio>());
    Director::instance().setFrameSize(options_.frameSize);
    DispatcherInputSink dispatcher;
    auto onDemand = std::make_unique<detail::OnDemandRenderer>(
        makePlatformRenderer(offscreen.target), options_.drawEveryFrame);
    detail::OnDemandRenderer& drawing = *onDemand;
    FrameSession session(options_, sink_ ? *sink_ : dispatcher, std::move(onDemand));
    if (!session.launch(app)) {
        Clock::instance().setReal();
        return session.finish();
    }
    while (!session.shouldStop()) {
        if (options_.drawFrom && session.elapsed() >= *options_.drawFrom)
            drawing.setEveryFrame(true);
        if (Director::instance().isAnimating()) {
            session.runFrame(kFrameStep);
        } else {
            session.skipFrame(kFrameStep);
        }
        Clock::instance().advance(kFrameStep);
    }
    const int exitCode = session.finish();
    reportRun(session, drawing, systemNow() - started);
    // Back to the machine clock for whatever runs in this process next (tests above all).
    Clock::instance().setReal();
    return exitCode;
}

}  // namespace engine
