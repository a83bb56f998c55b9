// Opens the device and runs the effect channels; the music stream and the decoded-effect cache
// are kept by their own helpers.
#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/detail/Levels.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// What the assets are made at; SDL converts when the card wants another format.
constexpr int kRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

int mixerLevel(float unit) {
    return static_cast<int>(std::lround(detail::clampUnit(unit) * MIX_MAX_VOLUME));
}

// Fully on the near side, the far side fading out as the sound moves away from it.
void setPan(int channel, float pan) {
    if (pan == 0.0f) return;
    const auto level = [](float share) { return static_cast<Uint8>(std::lround(255.0f * share)); };
    Mix_SetPanning(channel, level(1.0f - std::max(pan, 0.0f)), level(1.0f + std::min(pan, 0.0f)));
}

}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open(std::string* whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (whyNot != nullptr) *whyNot = SDL_GetError();
        return nullptr;
    }
    // No changes allowed: the mixer then hands us every chunk as 16-bit stereo, which the pitch
    // conversion relies on being one known format.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
        if (whyNot != nullptr) *whyNot = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        log("audio: no Ogg Vorbis decoder, only WAV effects will sound: %s", Mix_GetError());
    Mix_AllocateChannels(kChannels);
    // The mixer's volumes outlive a close of the device; start from ours.
    Mix_MasterVolume(MIX_MAX_VOLUME);
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio());
}

SdlMixerAudio::~SdlMixerAudio() {
    Mix_HaltChannel(-1);
    music_.stop(true);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudio::playMusic(const std::string& path, bool loop) {
    return music_.play(path, loop);
}
void SdlMixerAudio::preloadMusic(const std::string& path) {
    music_.preload(path);
}
void SdlMixerAudio::stopMusic(bool release) {
    music_.stop(release);
}
void SdlMixerAudio::pauseMusic() {
    music_.pause();
}
void SdlMixerAudio::resumeMusic() {
    music_.resume();
}
bool SdlMixerAudio::isMusicPlaying() const {
    return music_.isPlaying();
}
void SdlMixerAudio::setMusicVolume(float volume) {
    music_.setVolume(volume);
}
float SdlMixerAudio::getMusicVolume() const {
    return music_.volume();
}

EffectHandle SdlMixerAudio::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                       float gain) {
    Mix_Chunk* chunk = chunks_.find(path, pitch);
    return chunk != nullptr ? start(chunk, path, loop, pan, gain) : kNoEffect;
}

EffectHandle SdlMixerAudio::start(Mix_Chunk* chunk, const std::string& path, bool loop, float pan,
                                  float gain) {
    const int channel = freeChannel();
    if (channel < 0) {
        log("audio: all %d channels busy, '%s' not played", kChannels, path.c_str());
        return kNoEffect;
    }
    // Set while the channel is idle, so the very first samples have them.
    Mix_UnregisterAllEffects(channel);
    Mix_Volume(channel, mixerLevel(gain));
    setPan(channel, detail::clampPan(pan));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        log("audio: cannot play '%s': %s", path.c_str(), Mix_GetError());
        return kNoEffect;
    }
    return handles_.issue(channel);
}

int SdlMixerAudio::freeChannel() {
    for (int channel = 0; channel < kChannels; ++channel)
        if (Mix_Playing(channel) == 0) return channel;
    return -1;
}

int SdlMixerAudio::soundingChannel(EffectHandle handle) const {
    const int channel = handles_.channelOf(handle);
    return channel >= 0 && Mix_Playing(channel) != 0 ? channel : -1;
}

void SdlMixerAudio::stopEffect(EffectHandle handle) {
    const int channel = soundingChannel(handle);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    handles_.retire(channel);
}

void SdlMixerAudio::pauseEffect(EffectHandle handle) {
    if (const int channel = soundingChannel(handle); channel >= 0) Mix_Pause(channel);
}

void SdlMixerAudio::resumeEffect(EffectHandle handle) {
    if (const int channel = soundingChannel(handle); channel >= 0) Mix_Resume(channel);
}

bool SdlMixerAudio::isEffectPlaying(EffectHandle handle) const {
    return soundingChannel(handle) >= 0;
}

void SdlMixerAudio::stopAllEffects() {
    Mix_HaltChannel(-1);
    handles_.retireAll();
}

void SdlMixerAudio::pauseAllEffects() {
    Mix_Pause(-1);
}
void SdlMixerAudio::resumeAllEffects() {
    Mix_Resume(-1);
}

void SdlMixerAudio::setEffectsVolume(float volume) {
    effectsVolume_ = detail::clampUnit(volume);
    // The master volume scales every channel but not the music, just what this volume means.
    Mix_MasterVolume(mixerLevel(effectsVolume_));
}

void SdlMixerAudio::preloadEffect(const std::string& path) {
    chunks_.preload(path);
}
void SdlMixerAudio::unloadEffect(const std::string& path) {
    chunks_.unload(path);
}

void SdlMixerAudio::uncacheAll() {
    stopAllEffects();
    chunks_.clear();
}

}  // namespace engine
