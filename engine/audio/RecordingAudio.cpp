// Records audio calls and keeps the playing state a device would have.
#include "engine/audio/RecordingAudio.h"

#include <utility>

#include "engine/audio/detail/AudioPath.h"
#include "engine/audio/detail/Levels.h"
#include "engine/audio/detail/SoundDuration.h"
#include "engine/core/Clock.h"
#include "engine/core/RecentLog.h"

namespace engine {
namespace {

// Playback calls sound nothing: each appends an AudioCall through record() and updates the state
// the queries answer from, music_ for the single music channel and effects_ for effects. Methods
// with more to note than op, path and handle fill it into calls_.back() straight after record(),
// so nothing may be appended in between. Effect lengths come from durationOf_, are kept in
// lengths_ and go to effects_ when a sound starts.
std::optional<double> lengthFromHeader(const std::string& path) {
    const std::optional<std::vector<uint8_t>> bytes = detail::readAudioFile(path);
    return bytes ? detail::soundDuration(*bytes) : std::nullopt;
}

detail::RecordedEffects::Now clockOr(std::function<double()> now) {
    if (now) return now;
    return [] { return Clock::instance().now(); };
}

}  // namespace

RecordingAudio::RecordingAudio(Options options)
    : effects_(clockOr(std::move(options.now))),
      durationOf_(options.durationOf ? std::move(options.durationOf) : lengthFromHeader) {}

std::vector<AudioCall> RecordingAudio::takeCalls() {
    return std::exchange(calls_, {});
}

bool RecordingAudio::isEffectPaused(EffectHandle handle) const {
    return effects_.isPaused(handle);
}

void RecordingAudio::record(AudioOp op, const std::string& path, EffectHandle handle) {
    AudioCall call;
    call.op = op;
    call.path = path;
    call.handle = handle;
    appendRecent(calls_, std::move(call));
}

std::optional<double> RecordingAudio::lengthOf(const std::string& path) {
    const auto found = lengths_.find(path);
    if (found != lengths_.end()) return found->second;
    // An unknown length is stored as well, so a missing file is not searched for again until its
    // entry is erased.
    return lengths_[path] = durationOf_(path);
}

bool RecordingAudio::playMusic(const std::string& path, bool loop) {
    record(AudioOp::PlayMusic, path);
    calls_.back().loop = loop;
    // Replacing the whole value also drops a pause left by the previous music. An empty path
    // leaves playing false, the only case in which this returns false.
    music_ = Music{path, loop, !path.empty(), false};
    return music_.playing;
}

void RecordingAudio::preloadMusic(const std::string& path) {
    record(AudioOp::PreloadMusic, path);
    // Loading another file replaces what the channel holds, as on the device.
    if (path != music_.path) music_ = Music{path};
}

void RecordingAudio::stopMusic(bool release) {
    record(AudioOp::StopMusic);
    // For this op the loop field carries the release flag.
    calls_.back().loop = release;
    music_.playing = false;
    music_.paused = false;
    if (release) music_.path.clear();
}

void RecordingAudio::pauseMusic() {
    record(AudioOp::PauseMusic);
    if (music_.playing) music_.paused = true;
}

void RecordingAudio::resumeMusic() {
    record(AudioOp::ResumeMusic);
    music_.paused = false;
}

bool RecordingAudio::isMusicPlaying() const {
    return music_.playing && !music_.paused;
}

void RecordingAudio::setMusicVolume(float volume) {
    record(AudioOp::SetMusicVolume);
    calls_.back().volume = volume;
    // The call keeps the value as given and the state the clamped one: 1.5 is recorded as 1.5 but
    // read back as 1.
    musicVolume_ = detail::clampUnit(volume);
}

EffectHandle RecordingAudio::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                        float gain) {
    EffectHandle handle = kNoEffect;
    if (!path.empty()) {
        // A looping effect gets no length, so time alone never ends it.
        const std::optional<double> length = loop ? std::nullopt : lengthOf(path);
        const float speed = detail::clampPitch(pitch);
        // A 3 second file at pitch 2 gets 1.5 seconds; pitch 5 is clamped to 2 and gives the same.
        handle = effects_.start(path, length ? std::optional(*length / speed) : std::nullopt);
    }
    // Recorded after the start so that the call can hold the new handle, or kNoEffect for an empty
    // path.
    record(AudioOp::PlayEffect, path, handle);
    AudioCall& call = calls_.back();
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    return handle;
}

void RecordingAudio::stopEffect(EffectHandle handle) {
    record(AudioOp::StopEffect, {}, handle);
    effects_.stop(handle);
}

void RecordingAudio::pauseEffect(EffectHandle handle) {
    record(AudioOp::PauseEffect, {}, handle);
    effects_.pause(handle);
}

void RecordingAudio::resumeEffect(EffectHandle handle) {
    record(AudioOp::ResumeEffect, {}, handle);
    effects_.resume(handle);
}

bool RecordingAudio::isEffectPlaying(EffectHandle handle) const {
    return effects_.isLive(handle);
}

void RecordingAudio::stopAllEffects() {
    record(AudioOp::StopAllEffects);
    effects_.stopAll();
}

void RecordingAudio::pauseAllEffects() {
    record(AudioOp::PauseAllEffects);
    effects_.pauseAll();
}

void RecordingAudio::resumeAllEffects() {
    record(AudioOp::ResumeAllEffects);
    effects_.resumeAll();
}

void RecordingAudio::setEffectsVolume(float volume) {
    record(AudioOp::SetEffectsVolume);
    calls_.back().volume = volume;
    effectsVolume_ = detail::clampUnit(volume);
}

void RecordingAudio::preloadEffect(const std::string& path) {
    record(AudioOp::PreloadEffect, path);
    if (!path.empty()) lengthOf(path);
}

void RecordingAudio::unloadEffect(const std::string& path) {
    record(AudioOp::UnloadEffect, path);
    effects_.stopPath(path);
    // The next play that does not loop asks durationOf_ again, so a file that changed gets its new
    // length.
    lengths_.erase(path);
}

void RecordingAudio::uncacheAll() {
    record(AudioOp::UncacheAll);
    effects_.stopAll();
    lengths_.clear();
}

}  // namespace engine
