// SDL_mixer's one music stream: the loaded file, its pause state and its volume.
#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace engine::detail {

class MixerMusic {
public:
    MixerMusic() = default;
    MixerMusic(const MixerMusic&) = delete;
    MixerMusic& operator=(const MixerMusic&) = delete;

    // Replaces what plays. False, logged, when the file cannot be loaded.
    bool play(const std::string& name, bool loop);
    // Keeps the file loaded for the next play; loading another one stops the current music.
    bool preload(const std::string& name);
    void stop(bool release);
    void pause();
    void resume();
    [[nodiscard]] bool isPlaying() const;
    void setVolume(float volume);
    [[nodiscard]] float volume() const { return volume_; }

private:
    struct MusicFree {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    bool load(const std::string& name);

    std::unique_ptr<Mix_Music, MusicFree> music_;
    std::string path_;
    // Ours, not the mixer's: its pause flag outlives a halt.
    bool paused_ = false;
    float volume_ = 1.0f;
};

}  // namespace engine::detail
