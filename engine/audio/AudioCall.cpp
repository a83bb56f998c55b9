// Readable names for recorded audio calls.
#include "engine/audio/AudioCall.h"

#include <cstdio>

namespace engine {

// The switch has no default, so compilers that check enum switches can point out an operation
// added without a name. The "?" is for a value outside the enum.
const char* toString(AudioOp op) {
    switch (op) {
        case AudioOp::PlayMusic:
            return "playMusic";
        case AudioOp::PreloadMusic:
            return "preloadMusic";
        case AudioOp::StopMusic:
            return "stopMusic";
        case AudioOp::PauseMusic:
            return "pauseMusic";
        case AudioOp::ResumeMusic:
            return "resumeMusic";
        case AudioOp::SetMusicVolume:
            return "setMusicVolume";
        case AudioOp::PlayEffect:
            return "playEffect";
        case AudioOp::StopEffect:
            return "stopEffect";
        case AudioOp::PauseEffect:
            return "pauseEffect";
        case AudioOp::ResumeEffect:
            return "resumeEffect";
        case AudioOp::StopAllEffects:
            return "stopAllEffects";
        case AudioOp::PauseAllEffects:
            return "pauseAllEffects";
        case AudioOp::ResumeAllEffects:
            return "resumeAllEffects";
        case AudioOp::SetEffectsVolume:
            return "setEffectsVolume";
        case AudioOp::PreloadEffect:
            return "preloadEffect";
        case AudioOp::UnloadEffect:
            return "unloadEffect";
        case AudioOp::UncacheAll:
            return "uncacheAll";
    }
    return "?";
}

std::string describe(const AudioCall& call) {
    // Holds only the numbers; the path is joined as a string later, so its length does not matter
    // here. snprintf cuts off what would not fit.
    char numbers[160];
    switch (call.op) {
        case AudioOp::PlayEffect:
            // Passed as variable arguments, the flag becomes an int and the floats become doubles,
            // as %d and %g expect. %g drops trailing zeros, so a pitch of 1.0 prints as 1.
            std::snprintf(numbers, sizeof numbers, " loop=%d pitch=%g pan=%g gain=%g -> %u",
                          call.loop, call.pitch, call.pan, call.gain, call.handle);
            break;
        case AudioOp::PlayMusic:
            std::snprintf(numbers, sizeof numbers, " loop=%d", call.loop);
            break;
        case AudioOp::StopMusic:
            std::snprintf(numbers, sizeof numbers, " release=%d", call.loop);
            break;
        case AudioOp::SetMusicVolume:
        case AudioOp::SetEffectsVolume:
            // Both volume settings share this form: 0.5 gives "setMusicVolume 0.5".
            std::snprintf(numbers, sizeof numbers, " %g", call.volume);
            break;
        case AudioOp::StopEffect:
        case AudioOp::PauseEffect:
        case AudioOp::ResumeEffect:
            std::snprintf(numbers, sizeof numbers, " %u", call.handle);
            break;
        default:
            // Operations without numbers need an empty string here, because the buffer is not
            // initialised and is appended below in any case.
            numbers[0] = '\0';
    }
    std::string line = toString(call.op);
    // Each part brings its own leading space, so a call without a path or numbers is just its
    // name, such as "pauseMusic".
    if (!call.path.empty()) line += " " + call.path;
    return line + numbers;
}

}  // namespace engine
