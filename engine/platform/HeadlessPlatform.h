// The back end with no window, for tests, scripts, screenshots and benchmarks: an off-screen
// surface with SDL's software renderer (no SDL video driver at all), a virtual clock that moves
// one 1/60 s step per frame, and frames run as fast as the machine allows.
#pragma once

#include "engine/platform/InputQueue.h"
#include "engine/platform/Platform.h"

namespace engine {

class FrameSession;
namespace detail {
class OnDemandRenderer;
}

class HeadlessPlatform : public Platform {
public:
    static constexpr float kFrameStep = 1.0f / 60;

    explicit HeadlessPlatform(PlatformOptions options) : options_(std::move(options)) {}
    // The input the script or a test posts goes through this sink (the event dispatcher when
    // none is set).
    void setInputSink(InputSink* sink) { sink_ = sink; }
    int run(Application& app) override;

private:
    void reportRun(const FrameSession& session, const detail::OnDemandRenderer& drawing,
                   double seconds) const;

    PlatformOptions options_;
    InputSink* sink_ = nullptr;
};

}  // namespace engine
