// The sound device through SDL_mixer: music on the mixer's music stream, effects on 32 mixing
// channels, each effect decoded once and cached.
//
// A channel's sound may end on the audio thread at any moment. Rather than hear of it through
// Mix_ChannelFinished (which runs on that thread, where no game state may be touched), every
// call asks the mixer whether the channel still plays; the handle's generation tells whether
// it is still the same sound, since only the main thread starts sounds.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/detail/ChunkCache.h"
#include "engine/audio/detail/EffectHandles.h"
#include "engine/audio/detail/MixerMusic.h"

namespace engine {

class SdlMixerAudio final : public AudioEngine {
public:
    // Enough for every sound one screen of the game makes at once.
    static constexpr int kChannels = 32;

    // Opens the default sound device; null when there is none, with the reason in whyNot.
    static std::unique_ptr<SdlMixerAudio> open(std::string* whyNot = nullptr);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    bool playMusic(const std::string& path, bool loop) override;
    void preloadMusic(const std::string& path) override;
    void stopMusic(bool release = false) override;
    void pauseMusic() override;
    void resumeMusic() override;
    [[nodiscard]] bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    [[nodiscard]] float getMusicVolume() const override;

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
    SdlMixerAudio() = default;
    // The channel of a handle whose sound still plays, else -1.
    [[nodiscard]] int soundingChannel(EffectHandle handle) const;
    [[nodiscard]] static int freeChannel();
    EffectHandle start(Mix_Chunk* chunk, const std::string& path, bool loop, float pan, float gain);

    detail::ChunkCache chunks_;
    detail::MixerMusic music_;
    detail::EffectHandles handles_{kChannels};
    float effectsVolume_ = 1.0f;
};

}  // namespace engine
