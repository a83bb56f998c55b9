// The installable back end behind AudioEngine::instance(), and the silent fallback.
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include "AudioFixtures.h"
#include "engine/audio/RecordingAudio.h"

using engine::AudioEngine;
using engine::RecordingAudio;

namespace {

// Each test starts with no back end, whatever a test before it left installed.
class AudioEngineSingleton : public testing::Test {
protected:
    void SetUp() override { AudioEngine::end(); }
    void TearDown() override { AudioEngine::end(); }
};

}  // namespace

TEST_F(AudioEngineSingleton, InstanceIsTheInstalledBackEnd) {
    auto recorder = std::make_unique<RecordingAudio>();
    // Taken before the move, which leaves recorder empty.
    RecordingAudio* installed = recorder.get();
    AudioEngine::install(std::move(recorder));
    EXPECT_EQ(&AudioEngine::instance(), installed);
    AudioEngine::instance().playEffect("tap.ogg");
    EXPECT_EQ(installed->calls().size(), 1u);
}

TEST_F(AudioEngineSingleton, NoDeviceFallsBackToTheRecorderWithOneLogLine) {
    const char* before = getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer getenv returned.
    const std::string kept = before != nullptr ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    audio_test::LogLines log;
    AudioEngine& audio = AudioEngine::instance();
    // Restored as soon as the choice is made, so later tests see the old driver setting.
    if (before != nullptr)
        setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_NE(dynamic_cast<RecordingAudio*>(&audio), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_NE(audio.playEffect("tap.ogg"), engine::kNoEffect);
}

TEST_F(AudioEngineSingleton, EndClosesTheDeviceSoItCanOpenAgain) {
    // The 0 keeps a driver that is already set.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioEngine& first = AudioEngine::instance();
    EXPECT_EQ(dynamic_cast<RecordingAudio*>(&first), nullptr) << "dummy driver did not open";
    AudioEngine::end();
    AudioEngine& second = AudioEngine::instance();
    EXPECT_EQ(dynamic_cast<RecordingAudio*>(&second), nullptr);
}
