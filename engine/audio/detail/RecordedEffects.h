// The effects the recorder pretends to play: which handles are live, paused, or over. Handles
// are a plain count, unique for the life of the recorder, since nothing here runs out of
// channels.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/audio/AudioEngine.h"

namespace engine::detail {

class RecordedEffects {
public:
    using Now = std::function<double()>;
    explicit RecordedEffects(Now now) : now_(std::move(now)) {}

    // A sound of the file that ends after duration seconds of not being paused, or with no
    // duration, plays until it is stopped.
    EffectHandle start(const std::string& path, std::optional<double> duration);
    void stop(EffectHandle handle) { live_.erase(handle); }
    // Stops every sound of the file.
    void stopPath(const std::string& path);
    void pause(EffectHandle handle);
    void resume(EffectHandle handle);
    void stopAll() { live_.clear(); }
    void pauseAll();
    void resumeAll();

    [[nodiscard]] bool isLive(EffectHandle handle) const;
    [[nodiscard]] bool isPaused(EffectHandle handle) const;
    [[nodiscard]] int liveCount() const;

private:
    struct Live {
        std::string path;
        // Absolute time of the end while running; while paused, the time left.
        std::optional<double> end;
        bool paused = false;
    };
    [[nodiscard]] bool hasEnded(const Live& effect) const;
    void forgetEnded();

    Now now_;
    std::map<EffectHandle, Live> live_;
    EffectHandle last_ = kNoEffect;
};

}  // namespace engine::detail
