// The recorder: what it records, and the handles and playing state it keeps without a device.
#include "engine/audio/RecordingAudio.h"

#include <gtest/gtest.h>

#include <map>

#include "AudioFixtures.h"

using engine::AudioCall;
using engine::AudioOp;
using engine::EffectHandle;
using engine::kNoEffect;
using engine::RecordingAudio;

namespace {

// A recorder on a hand-moved clock with made-up file lengths.
class AudioRecording : public testing::Test {
protected:
    // Both lambdas read the fixture's members when they are called, so a test moves time simply by
    // adding to now_.
    RecordingAudio::Options options() {
        RecordingAudio::Options options;
        options.now = [this] { return now_; };
        options.durationOf = [this](const std::string& path) -> std::optional<double> {
            const auto found = lengths_.find(path);
            // No value means the length is unknown, and a sound of unknown length does not end by
            // itself.
            if (found == lengths_.end()) return std::nullopt;
            return found->second;
        };
        return options;
    }

    double now_ = 100.0;
    std::map<std::string, double> lengths_ = {{"tap.ogg", 0.5}, {"oven.ogg", 2.0}};
    // Must stay declared after now_ and lengths_: members are initialised in declaration order,
    // and the recorder's options refer to both.
    RecordingAudio audio_{options()};
};

// Fields that are not passed keep AudioCall's defaults, so a comparison with a recorded call also
// checks that the recorder left those fields alone.
AudioCall call(AudioOp op, std::string path = {}, EffectHandle handle = kNoEffect) {
    AudioCall made;
    made.op = op;
    made.path = std::move(path);
    made.handle = handle;
    return made;
}

AudioCall effect(std::string path, bool loop, float pitch, float pan, float gain,
                 EffectHandle handle) {
    AudioCall made = call(AudioOp::PlayEffect, std::move(path), handle);
    made.loop = loop;
    made.pitch = pitch;
    made.pan = pan;
    made.gain = gain;
    return made;
}

// Takes the call by value and returns the changed copy, so the helpers can be nested inside the
// expected list.
AudioCall withLoop(AudioCall made, bool loop) {
    made.loop = loop;
    return made;
}

AudioCall withVolume(AudioCall made, float volume) {
    made.volume = volume;
    return made;
}

}  // namespace

TEST_F(AudioRecording, RecordsEveryCallInOrderWithItsArguments) {
    audio_.preloadMusic("title.ogg");
    audio_.playMusic("title.ogg", true);
    audio_.setMusicVolume(1.5f);
    audio_.pauseMusic();
    audio_.resumeMusic();
    audio_.preloadEffect("tap.ogg");
    // The handle is kept because the recorder stores it both in the play call and in the three
    // calls below that use it.
    const EffectHandle tap = audio_.playEffect("tap.ogg", false, 1.5f, -0.5f, 0.25f);
    audio_.pauseEffect(tap);
    audio_.resumeEffect(tap);
    audio_.stopEffect(tap);
    audio_.pauseAllEffects();
    audio_.resumeAllEffects();
    audio_.stopAllEffects();
    audio_.setEffectsVolume(0.3f);
    audio_.unloadEffect("tap.ogg");
    audio_.uncacheAll();
    // The flag given to stopMusic is recorded in the loop field, which is why the expected list
    // wraps that call in withLoop.
    audio_.stopMusic(true);
    const std::vector<AudioCall> expected = {
        call(AudioOp::PreloadMusic, "title.ogg"),
        withLoop(call(AudioOp::PlayMusic, "title.ogg"), true),
        withVolume(call(AudioOp::SetMusicVolume), 1.5f),
        call(AudioOp::PauseMusic),
        call(AudioOp::ResumeMusic),
        call(AudioOp::PreloadEffect, "tap.ogg"),
        effect("tap.ogg", false, 1.5f, -0.5f, 0.25f, tap),
        call(AudioOp::PauseEffect, {}, tap),
        call(AudioOp::ResumeEffect, {}, tap),
        call(AudioOp::StopEffect, {}, tap),
        call(AudioOp::PauseAllEffects),
        call(AudioOp::ResumeAllEffects),
        call(AudioOp::StopAllEffects),
        withVolume(call(AudioOp::SetEffectsVolume), 0.3f),
        call(AudioOp::UnloadEffect, "tap.ogg"),
        call(AudioOp::UncacheAll),
        withLoop(call(AudioOp::StopMusic), true),
    };
    // Fatal on purpose: with differing sizes the loop below could index past the end of the
    // recorded calls.
    ASSERT_EQ(audio_.calls().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(audio_.calls()[i], expected[i])
            << "call " << i << ": " << engine::describe(audio_.calls()[i]);
}

// takeCalls() empties the list as it returns it, so the second take holds only the oven sound and
// not the tap again.
TEST_F(AudioRecording, TakeCallsHandsOverWhatCameSinceTheLastTake) {
    audio_.playEffect("tap.ogg");
    const std::vector<AudioCall> first = audio_.takeCalls();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].path, "tap.ogg");
    EXPECT_TRUE(audio_.calls().empty());
    audio_.playEffect("oven.ogg", true);
    const std::vector<AudioCall> second = audio_.takeCalls();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].path, "oven.ogg");
}

TEST_F(AudioRecording, DescribeNamesTheCall) {
    // The arguments differ from one another so that a swapped pair would show in the text. The
    // handle is appended at run time because its value is not fixed.
    const EffectHandle tap = audio_.playEffect("tap.ogg", true, 2.0f, 0.5f, 0.75f);
    EXPECT_EQ(engine::describe(audio_.calls().back()),
              "playEffect tap.ogg loop=1 pitch=2 pan=0.5 gain=0.75 -> " + std::to_string(tap));
    audio_.setMusicVolume(0.5f);
    EXPECT_EQ(engine::describe(audio_.calls().back()), "setMusicVolume 0.5");
}

TEST_F(AudioRecording, StaleHandlesTouchNothing) {
    const EffectHandle first = audio_.playEffect("oven.ogg", true);
    audio_.stopEffect(first);
    const EffectHandle second = audio_.playEffect("oven.ogg", true);
    EXPECT_NE(first, kNoEffect);
    EXPECT_NE(first, second);
    // Neither this stop nor the pause after it may reach the second sound, although both handles
    // came from playing the same file.
    audio_.stopEffect(first);
    audio_.pauseEffect(first);
    EXPECT_TRUE(audio_.isEffectPlaying(second));
    EXPECT_FALSE(audio_.isEffectPaused(second));
    EXPECT_FALSE(audio_.isEffectPlaying(first));
    // Stopping the "no effect" value is harmless too, so the second sound is still the one counted
    // below.
    audio_.stopEffect(kNoEffect);
    EXPECT_EQ(audio_.playingEffectCount(), 1);
}

// The clock starts at 100. The tap lasts 0.5 s and ends at 100.5; the oven at double pitch lasts
// 2.0 / 2 = 1 s and ends at 101. The checks fall just before and after, at 100.49, 100.51 and
// 101.01.
TEST_F(AudioRecording, OneShotEndsAfterItsLengthOverPitchLoopsAndUnknownsStay) {
    const EffectHandle tap = audio_.playEffect("tap.ogg");
    const EffectHandle fast = audio_.playEffect("oven.ogg", false, 2.0f);
    const EffectHandle looped = audio_.playEffect("tap.ogg", true);
    const EffectHandle unknown = audio_.playEffect("nowhere.ogg");
    now_ += 0.49;
    EXPECT_TRUE(audio_.isEffectPlaying(tap));
    now_ += 0.02;
    EXPECT_FALSE(audio_.isEffectPlaying(tap));
    EXPECT_TRUE(audio_.isEffectPlaying(fast));
    now_ += 0.5;
    EXPECT_FALSE(audio_.isEffectPlaying(fast));
    now_ += 1000.0;
    EXPECT_TRUE(audio_.isEffectPlaying(looped));
    EXPECT_TRUE(audio_.isEffectPlaying(unknown));
    // Only the loop and the file without a known length are left.
    EXPECT_EQ(audio_.playingEffectCount(), 2);
}

// The tap is 0.5 s long and has played 0.25 s when paused. The 10 s pause adds nothing, so 0.24 s
// more makes 0.49 and it still plays, while another 0.02 s makes 0.51 and it is over.
TEST_F(AudioRecording, PausedTimeDoesNotCountTowardsTheEnd) {
    const EffectHandle tap = audio_.playEffect("tap.ogg");
    now_ += 0.25;
    audio_.pauseAllEffects();
    EXPECT_TRUE(audio_.isEffectPaused(tap));
    now_ += 10.0;
    // A paused effect still counts as playing, unlike paused music.
    EXPECT_TRUE(audio_.isEffectPlaying(tap));
    // A single effect can be resumed out of a pause that was applied to all.
    audio_.resumeEffect(tap);
    now_ += 0.24;
    EXPECT_TRUE(audio_.isEffectPlaying(tap));
    now_ += 0.02;
    EXPECT_FALSE(audio_.isEffectPlaying(tap));
}

// Both sounds loop and the clock stands still, so neither can end by itself and only the unload
// calls can explain a stop.
TEST_F(AudioRecording, UnloadStopsThatFilesSoundsOnly) {
    const EffectHandle tap = audio_.playEffect("tap.ogg", true);
    const EffectHandle oven = audio_.playEffect("oven.ogg", true);
    audio_.unloadEffect("tap.ogg");
    EXPECT_FALSE(audio_.isEffectPlaying(tap));
    EXPECT_TRUE(audio_.isEffectPlaying(oven));
    audio_.uncacheAll();
    EXPECT_FALSE(audio_.isEffectPlaying(oven));
}

TEST_F(AudioRecording, MusicStateFollowsTheCalls) {
    EXPECT_FALSE(audio_.isMusicPlaying());
    audio_.playMusic("hall.ogg", true);
    EXPECT_TRUE(audio_.isMusicPlaying());
    EXPECT_EQ(audio_.musicPath(), "hall.ogg");
    EXPECT_TRUE(audio_.isMusicLooping());
    audio_.pauseMusic();
    // For music, playing and paused exclude each other.
    EXPECT_FALSE(audio_.isMusicPlaying());
    EXPECT_TRUE(audio_.isMusicPaused());
    audio_.resumeMusic();
    EXPECT_TRUE(audio_.isMusicPlaying());
    audio_.stopMusic();
    EXPECT_FALSE(audio_.isMusicPlaying());
    // A plain stop keeps the path of the last music; stopMusic(true) clears it as well.
    EXPECT_EQ(audio_.musicPath(), "hall.ogg");
    audio_.stopMusic(true);
    EXPECT_EQ(audio_.musicPath(), "");
}

// The getters return the value limited to 0 to 1, so 1.5 becomes 1 and -0.5 becomes 0, while the
// recorded call keeps the number that was asked for.
TEST_F(AudioRecording, VolumesAreClampedButRecordedAsAsked) {
    const std::vector<std::pair<float, float>> cases = {
        {0.5f, 0.5f}, {1.5f, 1.0f}, {-0.5f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
    for (const auto& [asked, kept] : cases) {
        audio_.setMusicVolume(asked);
        audio_.setEffectsVolume(asked);
        EXPECT_FLOAT_EQ(audio_.getMusicVolume(), kept) << asked;
        EXPECT_FLOAT_EQ(audio_.getEffectsVolume(), kept) << asked;
        // The latest call is the effects one, so this checks the raw value for effects only.
        EXPECT_FLOAT_EQ(audio_.calls().back().volume, asked);
    }
}

// Leaves durationOf unset, so the recorder has to find the length itself. The file holds 4410
// samples at 22050 Hz, which is 0.2 s, and the two checks lie 0.01 s on either side of that.
TEST(AudioRecordingFiles, LengthComesFromTheWavHeaderByDefault) {
    audio_test::ScratchFolder folder;
    const std::string path = folder.write("beep.wav", audio_test::toneWav(0.2));
    double now = 0.0;
    RecordingAudio::Options options;
    // Captured by reference, so assigning to now below moves the recorder's clock.
    options.now = [&now] { return now; };
    RecordingAudio audio(options);
    const EffectHandle beep = audio.playEffect(path);
    now = 0.19;
    EXPECT_TRUE(audio.isEffectPlaying(beep));
    now = 0.21;
    EXPECT_FALSE(audio.isEffectPlaying(beep));
}
