// One call made on the audio engine, as the recorder keeps it for tests and scripts.
#pragma once

#include <string>

#include "engine/audio/AudioEngine.h"

namespace engine {

enum class AudioOp {
    PlayMusic,
    PreloadMusic,
    StopMusic,
    PauseMusic,
    ResumeMusic,
    SetMusicVolume,
    PlayEffect,
    StopEffect,
    PauseEffect,
    ResumeEffect,
    StopAllEffects,
    PauseAllEffects,
    ResumeAllEffects,
    SetEffectsVolume,
    PreloadEffect,
    UnloadEffect,
    UncacheAll,
};

// Fields a call does not take keep their defaults. Values are kept as the caller passed them,
// before any clamping, so a test sees what the game asked for.
struct AudioCall {
    AudioOp op = AudioOp::PlayEffect;
    std::string path;
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    // Of a volume setting.
    float volume = 0.0f;
    // For plays, the handle returned; for stop, pause and resume, the handle passed. stopMusic's
    // release flag is kept in loop.
    EffectHandle handle = kNoEffect;

    bool operator==(const AudioCall&) const = default;
};

// "playEffect", "stopMusic", ...: for messages that say what was found instead.
[[nodiscard]] const char* toString(AudioOp op);
// The call on one line, e.g. playEffect sounds/tap.ogg loop=0 pitch=1 pan=0 gain=1 -> 257.
[[nodiscard]] std::string describe(const AudioCall& call);

}  // namespace engine
