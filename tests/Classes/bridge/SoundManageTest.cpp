// [bridge][SoundManage] the sound switch, the remembered looping effect and the table lookups.
#include "bridge/SoundManage.h"

#include <gtest/gtest.h>

#include "Entity/JsonReader.h"
#include "Entity/SoundList.h"
#include "engine/audio/RecordingAudio.h"
#include "support/UserDefaultFixture.h"

namespace {

using engine::AudioOp;

// A played path is AndroidFile, MusicFile and ".ogg" joined, so row 2 gives
// "sound/music/hall.ogg". The tests use row 50 as a one-shot effect, row 70 as a looping effect,
// and row 2 as the music of scene 1.
constexpr const char* kTable = R"([
  {"SoundID":1,"SoundKey":"title","SoundName":"title","SceneID":0,"IsLoop":1,"IsMusic":1,"IosFile":"","AndroidFile":"sound/music/","MusicFile":"title"},
  {"SoundID":2,"SoundKey":"hall","SoundName":"hall","SceneID":1,"IsLoop":1,"IsMusic":1,"IosFile":"","AndroidFile":"sound/music/","MusicFile":"hall"},
  {"SoundID":50,"SoundKey":"tap","SoundName":"tap","SceneID":1,"IsLoop":0,"IsMusic":0,"IosFile":"","AndroidFile":"sound/effect/","MusicFile":"tap"},
  {"SoundID":70,"SoundKey":"oven","SoundName":"oven","SceneID":1,"IsLoop":1,"IsMusic":0,"IosFile":"","AndroidFile":"sound/effect/","MusicFile":"oven"}])";

// Gives each test a recording audio backend and a small sound table. AudioEngine owns the backend,
// so audio is valid only until end() in TearDown.
class SoundManageTest : public testing_support::UserDefaultTest {
protected:
    void SetUp() override {
        UserDefaultTest::SetUp();
        auto owned = std::make_unique<engine::RecordingAudio>();
        audio = owned.get();
        engine::AudioEngine::install(std::move(owned));
        document = JsonReader::parse(kTable, nullptr);
        table = std::make_unique<SoundList>(document.get());
        // SoundManage is one object for the whole process, so the switch, scene and remembered
        // loop of an earlier test would otherwise carry over.
        sound().resetForTests(table.get());
    }
    void TearDown() override {
        engine::AudioEngine::end();
        UserDefaultTest::TearDown();
    }
    static SoundManage& sound() { return *SoundManage::instance(); }
    // The operations recorded since the last call, as (op, path) pairs.
    std::vector<std::pair<AudioOp, std::string>> ops() {
        // takeCalls() hands over the log and starts a new one, which is why tests call ops() and
        // drop the result to skip their setup steps.
        std::vector<std::pair<AudioOp, std::string>> out;
        for (const auto& call : audio->takeCalls()) out.emplace_back(call.op, call.path);
        return out;
    }

    engine::RecordingAudio* audio = nullptr;
    std::unique_ptr<rapidjson::Document> document;
    std::unique_ptr<SoundList> table;
};

TEST_F(SoundManageTest, NothingPlaysWhileSoundIsOff) {
    sound().setSoundOn(false);
    (void)ops();
    sound().playMusic(2);
    sound().playSound(50);
    sound().playSound(70, true, true);
    EXPECT_TRUE(ops().empty());
    // The fallback is true, so false can only come from a value that setSoundOn really stored.
    EXPECT_FALSE(store.getBoolForKey("SAVE_ID_BOOL_IS_SOUND_ON", true));
}

TEST_F(SoundManageTest, SwitchingBackOnRestartsMusicAndTheRememberedLoop) {
    // Scene 1 is what makes the switch bring back "hall", the table's music row with SceneID 1; no
    // playMusic call is made here.
    sound().setDefaultScene(1);
    sound().playSound(70, true, true);
    sound().setSoundOn(false);
    (void)ops();
    sound().setSoundOn(true);
    const auto calls = ops();
    ASSERT_EQ(calls.size(), 2u);
    // The order matters to the test: music first, then the remembered effect.
    EXPECT_EQ(calls[0], std::make_pair(AudioOp::PlayMusic, std::string("sound/music/hall.ogg")));
    EXPECT_EQ(calls[1], std::make_pair(AudioOp::PlayEffect, std::string("sound/effect/oven.ogg")));
    EXPECT_TRUE(audio->isMusicLooping());
}

TEST_F(SoundManageTest, TheFirstLoopOfAnIdKeepsItsEntry) {
    sound().playSound(70, true, true);
    // The last recorded call is the PlayEffect just made, so its handle identifies that one copy
    // of the loop.
    const engine::EffectHandle first = audio->calls().back().handle;
    sound().playSound(70, true, true);
    const engine::EffectHandle second = audio->calls().back().handle;
    (void)ops();
    sound().stopSound(70);
    const auto calls = audio->takeCalls();
    // Stopping by id knows only the first handle. The second copy has no entry of its own, and it
    // is the StopAllEffects that follows which silences it.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].op, AudioOp::StopEffect);
    EXPECT_EQ(calls[0].handle, first);
    EXPECT_NE(first, second);
    EXPECT_EQ(calls[1].op, AudioOp::StopAllEffects);
}

TEST_F(SoundManageTest, UnknownIdsAndTheLogOfPlayedSounds) {
    sound().playSound(999);
    sound().playMusic(999);
    EXPECT_TRUE(ops().empty());
    sound().playSound(50);
    sound().playSound(70, false, true);
    EXPECT_EQ(sound().takePlayedSounds(), (std::vector<int>{50, 70}));
    EXPECT_TRUE(sound().takePlayedSounds().empty());
    // Music is logged apart, only when it starts.
    sound().playMusic(1);
    EXPECT_EQ(sound().takePlayedMusic(), (std::vector<int>{1}));
    sound().setSoundOn(false);
    sound().playMusic(1);
    EXPECT_TRUE(sound().takePlayedMusic().empty());
}

// Switching sound on while it is on (as every launch does) leaves the music playing.
TEST_F(SoundManageTest, SwitchingOnWhileOnKeepsTheMusic) {
    sound().playMusic(1);
    (void)ops();
    sound().setSoundOn(true);
    EXPECT_TRUE(ops().empty());
    EXPECT_TRUE(audio->isMusicPlaying());
    // The fallback is false this time, so the switch must have been saved even though no audio
    // call was made.
    EXPECT_TRUE(store.getBoolForKey("SAVE_ID_BOOL_IS_SOUND_ON", false));
}

// A loop stopped by its id is not brought back by switching sound off and on.
TEST_F(SoundManageTest, AStoppedLoopStaysStoppedAfterTheSwitch) {
    sound().setDefaultScene(1);
    sound().playSound(70, true, true);
    sound().stopSound(70);
    (void)ops();
    sound().setSoundOn(false);
    sound().setSoundOn(true);
    // The music of scene 1 may restart here, so the test looks for the oven's path instead of
    // expecting no calls.
    for (const auto& [op, path] : ops())
        EXPECT_NE(path, "sound/effect/oven.ogg") << static_cast<int>(op);
}

// Two of the same loop at once (two customers eating): stopping one leaves the other playing,
// and the remembered loop is forgotten once the one it names is stopped.
TEST_F(SoundManageTest, StoppingOneLoopLeavesTheOtherPlaying) {
    const engine::EffectHandle first = sound().playSound(70, true, true);
    const engine::EffectHandle second = sound().playSound(70, true, true);
    ASSERT_NE(first, engine::kNoEffect);
    ASSERT_NE(first, second);
    (void)ops();
    sound().stopLoop(70, first);
    auto calls = audio->takeCalls();
    // Exactly one call, so unlike stopSound there is no StopAllEffects that would cut off the
    // second copy.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, AudioOp::StopEffect);
    EXPECT_EQ(calls[0].handle, first);
    sound().stopLoop(70, second);
    calls = audio->takeCalls();
    // The second handle still works after the first was stopped, so a loop can be stopped by
    // handle without having the id's entry.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].handle, second);
    sound().setSoundOn(false);
    (void)ops();
    sound().setSoundOn(true);
    for (const auto& [op, path] : ops()) EXPECT_NE(path, "sound/effect/oven.ogg");
}

// A loop the sound switch brought back is still its owner's to stop.
TEST_F(SoundManageTest, ALoopReplayedByTheSwitchIsStoppedByItsOwner) {
    sound().setDefaultScene(1);
    const engine::EffectHandle mine = sound().playSound(70, true, true);
    sound().setSoundOn(false);
    sound().setSoundOn(true);
    // The switch plays music before the loop, so the last call in the log is the replayed effect.
    const engine::EffectHandle replayed = audio->calls().back().handle;
    ASSERT_NE(replayed, mine);
    (void)ops();
    // The owner still holds the handle from before the switch. It has to lead to the replayed
    // copy, or the loop would go on with nobody able to stop it.
    sound().stopLoop(70, mine);
    bool stopped = false;
    for (const auto& call : audio->takeCalls()) {
        // Silencing everything would also end the loop, but would take other owners' effects with
        // it, so it does not count as a pass.
        EXPECT_NE(call.op, AudioOp::StopAllEffects);
        stopped = stopped || (call.op == AudioOp::StopEffect && call.handle == replayed);
    }
    EXPECT_TRUE(stopped);
}

}  // namespace
