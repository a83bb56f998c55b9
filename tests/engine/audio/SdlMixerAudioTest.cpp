// The SDL_mixer back end on SDL's dummy audio driver: handles, stale handles on reused channels,
// bad files, pitch copies and volumes, all read back from the mixer itself.
#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

#include "AudioFixtures.h"
#include "engine/audio/detail/EffectHandles.h"
#include "engine/core/FileUtils.h"

using engine::EffectHandle;
using engine::kNoEffect;
using engine::SdlMixerAudio;
using engine::detail::EffectHandles;

namespace {

// Gives each test a freshly opened mixer and a folder holding a two-second and a 0.02-second WAV.
// The tests act through audio_ and check with raw Mix_ calls, which works because SDL_mixer keeps
// its state per process, not per object. Members are destroyed in reverse order, so audio_ closes
// before folder_ goes.
class AudioSdlMixer : public testing::Test {
protected:
    void SetUp() override {
        // CTest sets it; this keeps a hand run of the binary off the real sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // A failed open ends SetUp at the assert, and gtest then skips the test body, so no test
        // dereferences a null audio_.
        std::string whyNot;
        audio_ = SdlMixerAudio::open(&whyNot);
        ASSERT_NE(audio_, nullptr) << whyNot;
        longSound_ = folder_.write("long.wav", audio_test::toneWav(2.0));
        shortSound_ = folder_.write("short.wav", audio_test::toneWav(0.02));
    }

    // The mixer plays on its own thread; a short sound ends within a few of its buffers.
    bool waitUntilOver(EffectHandle handle) {
        // At most 500 polls of 10 ms, about five seconds, so a sound that never ends fails the
        // test instead of hanging it.
        for (int tries = 0; tries < 500 && audio_->isEffectPlaying(handle); ++tries) SDL_Delay(10);
        return !audio_->isEffectPlaying(handle);
    }

    // Reads the channel out of the handle's own bits without asking whether the sound is still
    // live, so it works on stopped and finished handles too.
    static int channelOf(EffectHandle handle) { return EffectHandles::packedChannel(handle); }

    audio_test::ScratchFolder folder_;
    std::unique_ptr<SdlMixerAudio> audio_;
    std::string longSound_;
    std::string shortSound_;
};

}  // namespace

TEST_F(AudioSdlMixer, PlaysAndStopsByHandle) {
    const EffectHandle first = audio_->playEffect(longSound_);
    const EffectHandle second = audio_->playEffect(longSound_, true);
    ASSERT_NE(first, kNoEffect);
    ASSERT_NE(second, kNoEffect);
    EXPECT_NE(channelOf(first), channelOf(second));
    // With -1 Mix_Playing counts the busy effect channels; music is not among them.
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio_->stopEffect(first);
    EXPECT_FALSE(audio_->isEffectPlaying(first));
    EXPECT_TRUE(audio_->isEffectPlaying(second));
    EXPECT_EQ(Mix_Playing(-1), 1);
}

// A handle holds more than its channel number. Once the channel is reused, pausing or stopping
// through the old handle must not touch the new sound.
TEST_F(AudioSdlMixer, StoppedHandleLeavesTheNextSoundOnItsChannelAlone) {
    const EffectHandle stopped = audio_->playEffect(longSound_, true);
    audio_->stopEffect(stopped);
    const EffectHandle next = audio_->playEffect(longSound_, true);
    // Without reuse of the channel the checks below would prove nothing, hence an assert.
    ASSERT_EQ(channelOf(next), channelOf(stopped)) << "the mixer was expected to reuse channel";
    EXPECT_NE(next, stopped);
    audio_->pauseEffect(stopped);
    EXPECT_EQ(Mix_Paused(channelOf(next)), 0);
    audio_->stopEffect(stopped);
    EXPECT_TRUE(audio_->isEffectPlaying(next));
    EXPECT_FALSE(audio_->isEffectPlaying(stopped));
}

// The same rule when the sound runs out by itself, so the channel is freed without a stopEffect
// call.
TEST_F(AudioSdlMixer, FinishedHandleLeavesTheNextSoundOnItsChannelAlone) {
    const EffectHandle finished = audio_->playEffect(shortSound_);
    ASSERT_NE(finished, kNoEffect);
    ASSERT_TRUE(waitUntilOver(finished));
    const EffectHandle next = audio_->playEffect(longSound_, true);
    ASSERT_EQ(channelOf(next), channelOf(finished));
    audio_->pauseEffect(finished);
    audio_->stopEffect(finished);
    EXPECT_TRUE(audio_->isEffectPlaying(next));
    EXPECT_EQ(Mix_Paused(channelOf(next)), 0);
}

TEST_F(AudioSdlMixer, HandlesStayUniqueOverManyPlays) {
    std::set<EffectHandle> seen;
    for (int play = 0; play < 200; ++play) {
        const EffectHandle handle = audio_->playEffect(longSound_);
        ASSERT_NE(handle, kNoEffect);
        // insert().second is false when the set already holds the handle.
        EXPECT_TRUE(seen.insert(handle).second) << "handle " << handle << " given twice";
        // Every third play is left running, so new handles are given out both on fresh and on
        // reused channels.
        if (play % 3 != 0) audio_->stopEffect(handle);
        // Clearing every 20 plays keeps the leftovers to seven at most (plays 0, 3, ... 18), so
        // the channels do not run out.
        if (play % 20 == 19) audio_->stopAllEffects();
    }
}

TEST_F(AudioSdlMixer, PauseAndResumeOneEffect) {
    const EffectHandle kept = audio_->playEffect(longSound_, true);
    const EffectHandle paused = audio_->playEffect(longSound_, true);
    audio_->pauseEffect(paused);
    EXPECT_EQ(Mix_Paused(channelOf(paused)), 1);
    EXPECT_EQ(Mix_Paused(channelOf(kept)), 0);
    // A paused effect still counts as playing; only its end or a stop makes the handle stale.
    EXPECT_TRUE(audio_->isEffectPlaying(paused));
    audio_->resumeEffect(paused);
    EXPECT_EQ(Mix_Paused(channelOf(paused)), 0);
    audio_->pauseAllEffects();
    // With -1 Mix_Paused returns how many channels are paused, here both.
    EXPECT_EQ(Mix_Paused(-1), 2);
    audio_->resumeAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 0);
}

// One file exists but holds 64 bytes of 'x' and no sound header, the other was never written. Both
// must fail the same way.
TEST_F(AudioSdlMixer, MissingOrBrokenFilesLogTheirNameAndPlayNothing) {
    audio_test::LogLines log;
    const std::string broken = folder_.write("broken.wav", std::vector<uint8_t>(64, 'x'));
    const std::string missing = folder_.file("missing.ogg");
    for (const std::string& path : {broken, missing}) {
        EXPECT_EQ(audio_->playEffect(path), kNoEffect) << path;
        EXPECT_FALSE(audio_->playMusic(path, true)) << path;
        // Neither call returns anything to check; they only have to cope with a file that cannot
        // be loaded.
        audio_->preloadEffect(path);
        audio_->unloadEffect(path);
        // Checked once after all four calls, so it shows that the path was logged, not which call
        // logged it.
        EXPECT_TRUE(log.mention(path)) << path;
    }
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(audio_->isMusicPlaying());
}

TEST_F(AudioSdlMixer, NamesResolveThroughTheSearchPaths) {
    engine::FileUtils::instance().addSearchPath(folder_.path(), true);
    const EffectHandle effect = audio_->playEffect("long.wav");
    const bool music = audio_->playMusic("long.wav", false);
    // FileUtils is shared by the whole process, so the scratch folder must leave its search paths
    // before later tests run. The results are kept first and checked afterwards.
    engine::FileUtils::instance().resetForTests();
    EXPECT_NE(effect, kNoEffect);
    EXPECT_TRUE(music);
}

// With every channel taken, one more play is refused rather than cutting off a running sound.
TEST_F(AudioSdlMixer, AllChannelsBusyRefusesWithALogLine) {
    for (int channel = 0; channel < SdlMixerAudio::kChannels; ++channel)
        ASSERT_NE(audio_->playEffect(longSound_, true), kNoEffect);
    audio_test::LogLines log;
    EXPECT_EQ(audio_->playEffect(longSound_), kNoEffect);
    EXPECT_TRUE(log.mention("long.wav"));
}

TEST_F(AudioSdlMixer, PitchPlaysACachedResampledCopy) {
    const EffectHandle plain = audio_->playEffect(longSound_, true);
    const EffectHandle fast = audio_->playEffect(longSound_, true, 2.0f);
    // 2.001 is near enough to 2.0 to share its copy, so close pitches do not each fill the cache.
    const EffectHandle fastAgain = audio_->playEffect(longSound_, true, 2.001f);
    const EffectHandle slow = audio_->playEffect(longSound_, true, 0.5f);
    const Mix_Chunk* original = Mix_GetChunk(channelOf(plain));
    const Mix_Chunk* doubled = Mix_GetChunk(channelOf(fast));
    ASSERT_NE(original, doubled);
    EXPECT_EQ(Mix_GetChunk(channelOf(fastAgain)), doubled);
    // alen is a length in bytes: pitch 2.0 turns two seconds into about one, and 0.5 into about
    // four. The 1% leaves room for rounding.
    EXPECT_NEAR(double(doubled->alen) / original->alen, 0.5, 0.01);
    EXPECT_NEAR(double(Mix_GetChunk(channelOf(slow))->alen) / original->alen, 2.0, 0.01);
}

TEST_F(AudioSdlMixer, UnloadStopsThatFilesSounds) {
    const std::string other = folder_.write("other.wav", audio_test::toneWav(2.0));
    // Played at pitch 1.5, so unloading the file has to reach its resampled copy as well as the
    // original.
    const EffectHandle unloaded = audio_->playEffect(longSound_, true, 1.5f);
    const EffectHandle kept = audio_->playEffect(other, true);
    audio_->unloadEffect(longSound_);
    EXPECT_FALSE(audio_->isEffectPlaying(unloaded));
    EXPECT_TRUE(audio_->isEffectPlaying(kept));
    audio_->uncacheAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
    // Emptying the cache does not bar a file; the next play loads it again.
    EXPECT_NE(audio_->playEffect(longSound_), kNoEffect);
}

TEST_F(AudioSdlMixer, VolumesReachTheMixerClamped) {
    audio_->setEffectsVolume(0.5f);
    audio_->setMusicVolume(0.25f);
    // Volumes scale by MIX_MAX_VOLUME, 128: 0.5 gives 64 and 0.25 gives 32. The -1 only queries.
    EXPECT_EQ(Mix_MasterVolume(-1), 64);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    EXPECT_FLOAT_EQ(audio_->getEffectsVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio_->getMusicVolume(), 0.25f);
    audio_->setEffectsVolume(3.0f);
    audio_->setMusicVolume(-1.0f);
    // 3.0 is held to 1.0 and -1.0 to 0.0, and the getters return the clamped values, not the ones
    // passed in.
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_FLOAT_EQ(audio_->getEffectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio_->getMusicVolume(), 0.0f);
}

// SDL_mixer keeps a channel's volume from one play to the next, so a play that did not set it
// would inherit the 32 left by the quiet sound.
TEST_F(AudioSdlMixer, GainSetsTheChannelVolumeEachPlay) {
    const EffectHandle quiet = audio_->playEffect(longSound_, false, 1.0f, 0.0f, 0.25f);
    audio_->stopEffect(quiet);
    const EffectHandle loud = audio_->playEffect(longSound_, false, 1.0f, -1.0f, 2.0f);
    ASSERT_EQ(channelOf(loud), channelOf(quiet));
    // A gain of 2.0 is capped at full volume, and the fourth argument, -1.0 here, does not change
    // Mix_Volume.
    EXPECT_EQ(Mix_Volume(channelOf(loud), -1), MIX_MAX_VOLUME);
    const EffectHandle other = audio_->playEffect(longSound_, false, 1.0f, 0.5f, 0.25f);
    EXPECT_EQ(Mix_Volume(channelOf(other), -1), 32);
}

TEST_F(AudioSdlMixer, MusicPlaysPausesAndStops) {
    ASSERT_TRUE(audio_->playMusic(longSound_, true));
    EXPECT_TRUE(audio_->isMusicPlaying());
    audio_->pauseMusic();
    // Unlike a paused effect, paused music reports that it is not playing.
    EXPECT_FALSE(audio_->isMusicPlaying());
    audio_->resumeMusic();
    EXPECT_TRUE(audio_->isMusicPlaying());
    audio_->stopMusic();
    EXPECT_FALSE(audio_->isMusicPlaying());
    audio_->preloadMusic(longSound_);
    ASSERT_TRUE(audio_->playMusic(longSound_, false));
    audio_->stopMusic(true);
    EXPECT_FALSE(audio_->isMusicPlaying());
}
