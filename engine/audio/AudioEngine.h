// The game's one way to make sound: a single music channel and many effects, each effect named by
// a handle. The back end behind it is installable: SDL_mixer in a window, a recorder that plays
// nothing when headless or under test.
#pragma once

#include <memory>
#include <string>

namespace engine {

// 0 never names an effect: it is what a failed play returns.
using EffectHandle = unsigned;
inline constexpr EffectHandle kNoEffect = 0;

class AudioEngine {
public:
    // The installed back end; on first use without one, opens the sound device (or, when there
    // is none, the recorder).
    static AudioEngine& instance();
    // Replaces the back end; the old one is closed first. Headless runs install a recorder here
    // before anything plays.
    static void install(std::unique_ptr<AudioEngine> backEnd);
    // Closes the device and forgets the back end; a later instance() opens a new one.
    static void end();

    virtual ~AudioEngine() = default;

    // --- music: one channel; a new playMusic replaces what plays ---
    // False, with a log line naming the file, when it cannot be loaded.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    // Loads the file so that the next playMusic of it starts at once.
    virtual void preloadMusic(const std::string& path) = 0;
    // With release, the loaded file is freed as well.
    virtual void stopMusic(bool release = false) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // True while music sounds: false once stopped, finished or paused.
    [[nodiscard]] virtual bool isMusicPlaying() const = 0;
    // Volumes are 0 to 1; values outside are clamped.
    virtual void setMusicVolume(float volume) = 0;
    [[nodiscard]] virtual float getMusicVolume() const = 0;

    // --- effects ---
    // pitch 1 is the file as recorded (2 an octave up, 0.5 one down), pan -1 left to 1 right,
    // gain 0 to 1 on top of the effects volume. kNoEffect, with a log line, when it fails.
    virtual EffectHandle playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                                    float pan = 0.0f, float gain = 1.0f) = 0;
    // A handle whose sound has ended, or was stopped, names nothing: these calls then do nothing.
    virtual void stopEffect(EffectHandle handle) = 0;
    virtual void pauseEffect(EffectHandle handle) = 0;
    virtual void resumeEffect(EffectHandle handle) = 0;
    // True from play until the sound ends or is stopped, paused or not.
    [[nodiscard]] virtual bool isEffectPlaying(EffectHandle handle) const = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    [[nodiscard]] virtual float getEffectsVolume() const = 0;

    // --- the decoded-effect cache ---
    virtual void preloadEffect(const std::string& path) = 0;
    // Stops the file's sounds that still play, then frees it.
    virtual void unloadEffect(const std::string& path) = 0;
    // Stops all effects and frees every cached one.
    virtual void uncacheAll() = 0;
};

}  // namespace engine
