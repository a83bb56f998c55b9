// The back end with a window: SDL2 video, the real clock, frames paced at the director's
// animation interval, and no frames (events still handled) while animation is stopped.
#pragma once

#include "engine/platform/Platform.h"

namespace engine {

class DesktopPlatform : public Platform {
public:
    explicit DesktopPlatform(PlatformOptions options) : options_(std::move(options)) {}
    int run(Application& app) override;

private:
    PlatformOptions options_;
};

}  // namespace engine
