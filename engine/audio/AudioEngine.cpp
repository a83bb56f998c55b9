// Holds the installed audio back end and picks the default one.
#include "engine/audio/AudioEngine.h"

#include <utility>

#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::unique_ptr<AudioEngine>& current() {
    static std::unique_ptr<AudioEngine> backEnd;
    return backEnd;
}

// A machine without a sound card still runs the game: it just stays silent.
std::unique_ptr<AudioEngine> openDefault() {
    std::string whyNot;
    if (std::unique_ptr<AudioEngine> device = SdlMixerAudio::open(&whyNot)) return device;
    log("audio: no sound device (%s), sounds are recorded, not played", whyNot.c_str());
    return std::make_unique<RecordingAudio>();
}

}  // namespace

AudioEngine& AudioEngine::instance() {
    if (!current()) current() = openDefault();
    return *current();
}

void AudioEngine::install(std::unique_ptr<AudioEngine> backEnd) {
    // Close the old device before the new one may open it again.
    current().reset();
    current() = std::move(backEnd);
}

void AudioEngine::end() {
    current().reset();
}

}  // namespace engine
