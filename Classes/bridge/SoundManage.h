// The café's music and sound effects by sound-table id. Honours the sound switch and remembers
// one looping effect (an oven, a fryer) so that switching sound off and on again restarts it.
#pragma once

#include <map>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "frame/Singleton.h"

class SoundList;

// Ids of the sound table, named as its "SoundKey"; the effects shared by several screens (the
// cooking stations and the cleaning tasks) are named here once.
enum RES_SOUND_ID {
    RES_SOUND_ID_NONE = 0,
    RES_MUSIC_TITLE = 1,
    RES_MUSIC_HALL = 2,
    RES_MUSIC_STATION = 3,
    RES_SOUND_BUTTON = 50,  // also a tool picked up
    RES_SOUND_STEP_DONE = 64,
    RES_SOUND_ITEM_DONE = 72,
    RES_SOUND_WATERING = 74,
    RES_SOUND_SQUEEGEE = 75,
    RES_SOUND_SCRUB = 76,
    RES_SOUND_BEANS_SCOOP = 202,
    RES_SOUND_BEANS_POUR = 203,
    RES_SOUND_GRINDER = 204,
    RES_SOUND_DRAWER = 205,
    RES_SOUND_POWDER_POUR = 206,
    RES_SOUND_LID = 207,
    RES_SOUND_LOADING = 208,  // also water, coffee and milk pouring
    RES_SOUND_SWITCH = 210,
    RES_SOUND_OVEN_DOOR = 212,
    RES_SOUND_OVEN = 213,
    RES_SOUND_SHAKER = 214,
    RES_SOUND_TOPPING = 215,
    RES_SOUND_FIRST_LAYER = 216,
    RES_SOUND_SAUCE_SPREAD = 217,
    RES_SOUND_SAUCE_SQUEEZE = 219,
    RES_SOUND_BREAD = 220,
    RES_SOUND_TOAST_POP = 221,
    RES_SOUND_FRYER = 223,
    RES_SOUND_CONVEYOR = 224,
    RES_SOUND_DRIZZLE = 225,
    RES_SOUND_WHISK = 226,
    RES_SOUND_BATTER_POUR = 227,
    RES_SOUND_ROLLING_PIN = 228,
    RES_SOUND_CUTTER = 229,
    RES_SOUND_BACK = 513,
};

class SoundManage : public quill::Singleton<SoundManage, engine::Ref> {
public:
    SoundManage();

    [[nodiscard]] bool isSoundOn() const { return soundOn_; }
    void setSoundOn(bool on);
    void setDefaultScene(int scene) { defaultScene_ = scene; }

    void playMusic(int id);
    void stopMusic();
    // The effect's handle, or kNoEffect when nothing played (sound off, unknown id).
    engine::EffectHandle playSound(int id, bool remember = false, bool loop = false);
    void stopSound();
    void stopSound(int id);
    // Stops one loop of that id, the one `handle` names (or the replay the sound switch made of
    // it), and leaves every other effect playing: another customer's loop of the same id above all.
    void stopLoop(int id, engine::EffectHandle handle);
    void stopAllSound();

    void setBackgroundMusicVolume(float volume);
    [[nodiscard]] float getBackgroundMusicVolume() const;
    void setEffectsVolume(float volume);
    [[nodiscard]] float getEffectsVolume() const;

    // Ids of the effects played since the last call (for automation's `expect sound`).
    std::vector<int> takePlayedSounds();
    // Ids of the music started since the last call (`expect sound` hears music too).
    std::vector<int> takePlayedMusic();
    // Tests point the manager at their own table and start it afresh.
    void resetForTests(const SoundList* table);

private:
    static engine::AudioEngine& audio() { return engine::AudioEngine::instance(); }
    void forgetRemembered(int id);
    void replayRemembered();

    const SoundList* table_;
    bool soundOn_;
    engine::EffectHandle rememberedEffect_ = engine::kNoEffect;
    bool rememberedLoop_ = false;
    int rememberedSound_ = 0;
    std::map<int, engine::EffectHandle> loopingEffects_;
    std::map<engine::EffectHandle, engine::EffectHandle> replayedAs_;  // old handle -> replay
    int defaultScene_ = 0;
    std::vector<int> played_;
    std::vector<int> musicPlayed_;
};
