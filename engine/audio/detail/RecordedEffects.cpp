// Live-effect bookkeeping for the recorder.
#include "engine/audio/detail/RecordedEffects.h"

#include <algorithm>

namespace engine::detail {

EffectHandle RecordedEffects::start(const std::string& path, std::optional<double> duration) {
    // Ended sounds are dropped here so a long headless run does not pile them up.
    forgetEnded();
    // Past 2^32 plays the count wraps; it skips 0 and any handle still sounding.
    do ++last_;
    while (last_ == kNoEffect || live_.contains(last_));
    // With no duration the end stays empty, and hasEnded then never reports the sound as over.
    live_[last_] = Live{path, duration ? std::optional(now_() + *duration) : std::nullopt, false};
    return last_;
}

void RecordedEffects::stopPath(const std::string& path) {
    std::erase_if(live_, [&path](const auto& entry) { return entry.second.path == path; });
}

void RecordedEffects::pause(EffectHandle handle) {
    const auto found = live_.find(handle);
    // A second pause would subtract the clock twice, and pausing an ended sound would make it
    // count as live again, since hasEnded is false for anything paused.
    if (found == live_.end() || found->second.paused || hasEnded(found->second)) return;
    Live& effect = found->second;
    // Started at 10 for 5 seconds and paused at 12, the effect stores 3; resumed at 20, it ends at
    // 23.
    if (effect.end) effect.end = *effect.end - now_();
    effect.paused = true;
}

void RecordedEffects::resume(EffectHandle handle) {
    const auto found = live_.find(handle);
    if (found == live_.end() || !found->second.paused) return;
    Live& effect = found->second;
    if (effect.end) effect.end = now_() + *effect.end;
    effect.paused = false;
}

void RecordedEffects::pauseAll() {
    for (const auto& entry : live_) pause(entry.first);
}

void RecordedEffects::resumeAll() {
    for (const auto& entry : live_) resume(entry.first);
}

bool RecordedEffects::isLive(EffectHandle handle) const {
    const auto found = live_.find(handle);
    // Ended entries stay in the map until the next start, so being found is not enough.
    return found != live_.end() && !hasEnded(found->second);
}

bool RecordedEffects::isPaused(EffectHandle handle) const {
    // isLive has already found the handle, so at cannot throw.
    return isLive(handle) && live_.at(handle).paused;
}

int RecordedEffects::liveCount() const {
    return static_cast<int>(std::count_if(
        live_.begin(), live_.end(), [this](const auto& entry) { return !hasEnded(entry.second); }));
}

bool RecordedEffects::hasEnded(const Live& effect) const {
    // The paused test comes first because end then holds the time left, which must not be compared
    // with the clock.
    return !effect.paused && effect.end && now_() >= *effect.end;
}

void RecordedEffects::forgetEnded() {
    std::erase_if(live_, [this](const auto& entry) { return hasEnded(entry.second); });
}

}  // namespace engine::detail
