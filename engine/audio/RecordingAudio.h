// The back end of headless runs and tests: it plays nothing and records every call in order,
// while keeping the state a real device would have, so the game sees the same answers.
//
// Effects: handles are unique for the life of the recorder and a handle whose sound is over
// does nothing. An effect that does not loop ends once its file's length (read from the WAV or
// Ogg header, divided by the pitch) has passed on the engine's clock, which only moves frame by
// frame when headless; when the length is unknown (no such file, another format) it plays until
// stopped. Music plays until stopped, looped or not.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioCall.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/detail/RecordedEffects.h"

namespace engine {

class RecordingAudio final : public AudioEngine {
public:
    struct Options {
        // The time effects run on; the engine's clock when empty.
        std::function<double()> now;
        // A file's length in seconds, none when unknown; read from its header when empty.
        std::function<std::optional<double>(const std::string& path)> durationOf;
    };
    RecordingAudio() : RecordingAudio(Options{}) {}
    explicit RecordingAudio(Options options);

    // --- what tests and scripts read ---
    [[nodiscard]] const std::vector<AudioCall>& calls() const { return calls_; }
    // The calls since the last take, and a fresh start: a script's check of what played asks
    // "since the last check" this way.
    [[nodiscard]] std::vector<AudioCall> takeCalls();
    // The file on the music channel (the last one played or preloaded), "" when none.
    [[nodiscard]] const std::string& musicPath() const { return music_.path; }
    [[nodiscard]] bool isMusicLooping() const { return music_.loop; }
    [[nodiscard]] bool isMusicPaused() const { return music_.playing && music_.paused; }
    [[nodiscard]] bool isEffectPaused(EffectHandle handle) const;
    [[nodiscard]] int playingEffectCount() const { return effects_.liveCount(); }

    bool playMusic(const std::string& path, bool loop) override;
    void preloadMusic(const std::string& path) override;
    void stopMusic(bool release = false) override;
    void pauseMusic() override;
    void resumeMusic() override;
    [[nodiscard]] bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    [[nodiscard]] float getMusicVolume() const override { return musicVolume_; }

    EffectHandle playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                            float pan = 0.0f, float gain = 1.0f) override;
    void stopEffect(EffectHandle handle) override;
    void pauseEffect(EffectHandle handle) override;
    void resumeEffect(EffectHandle handle) override;
    [[nodiscard]] bool isEffectPlaying(EffectHandle handle) const override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    [[nodiscard]] float getEffectsVolume() const override { return effectsVolume_; }

    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    void uncacheAll() override;

private:
    struct Music {
        std::string path;
        bool loop = false;
        bool playing = false;
        bool paused = false;
    };
    void record(AudioOp op, const std::string& path = {}, EffectHandle handle = kNoEffect);
    std::optional<double> lengthOf(const std::string& path);

    std::vector<AudioCall> calls_;
    Music music_;
    detail::RecordedEffects effects_;
    std::function<std::optional<double>(const std::string&)> durationOf_;
    // Lengths are read once per file, as a real back end decodes once.
    std::map<std::string, std::optional<double>> lengths_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace engine
