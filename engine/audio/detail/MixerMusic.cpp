// Streams the music file through SDL_mixer.
#include "engine/audio/detail/MixerMusic.h"

#include <cmath>

#include "engine/audio/detail/AudioPath.h"
#include "engine/audio/detail/Levels.h"
#include "engine/core/Log.h"

namespace engine::detail {

// One stream is held at a time in music_, with its resolved path in path_. play() and preload()
// share load(), which keeps a stream already open for the same file, so preloading first spares
// play() the opening. The paused_ flag is cleared whenever music is started, stopped or replaced.
bool MixerMusic::play(const std::string& name, bool loop) {
    if (!load(name)) return false;
    paused_ = false;
    // SDL_mixer takes -1 as endless and 1 as a single pass.
    if (Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) {
        log("audio: cannot play music '%s': %s", name.c_str(), Mix_GetError());
        return false;
    }
    return true;
}

bool MixerMusic::preload(const std::string& name) {
    return load(name);
}

void MixerMusic::stop(bool release) {
    Mix_HaltMusic();
    paused_ = false;
    if (!release) return;
    music_.reset();
    path_.clear();
}

void MixerMusic::pause() {
    if (!isPlaying()) return;
    Mix_PauseMusic();
    paused_ = true;
}

void MixerMusic::resume() {
    if (!paused_) return;
    Mix_ResumeMusic();
    paused_ = false;
}

bool MixerMusic::isPlaying() const {
    // Mix_PlayingMusic() stays nonzero during a pause, hence the separate flag.
    return music_ && Mix_PlayingMusic() != 0 && !paused_;
}

void MixerMusic::setVolume(float volume) {
    volume_ = clampUnit(volume);
    Mix_VolumeMusic(static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

bool MixerMusic::load(const std::string& name) {
    const std::string path = resolveAudioFile(name);
    if (path.empty()) {
        log("audio: no music file '%s'", name.c_str());
        return false;
    }
    if (music_ && path == path_) return true;
    // Freeing the old stream halts it if it still plays.
    music_.reset(Mix_LoadMUS(path.c_str()));
    paused_ = false;
    // A failed load leaves no music held, since the old stream is already freed, and the empty
    // path agrees with that.
    path_ = music_ ? path : std::string();
    if (!music_) log("audio: cannot decode music '%s': %s", path.c_str(), Mix_GetError());
    return music_ != nullptr;
}

}  // namespace engine::detail
