// The café's sound switch, music and effects, with the one remembered looping effect.
#include "bridge/SoundManage.h"

#include "Entity/SoundList.h"
#include "data/SaveManage.h"
#include "engine/core/RecentLog.h"

SoundManage::SoundManage()
    : table_(SoundList::getInstance()),
      soundOn_(SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_SOUND_ON, true)) {}

void SoundManage::resetForTests(const SoundList* table) {
    table_ = table;
    soundOn_ = SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_SOUND_ON, true);
    rememberedEffect_ = engine::kNoEffect;
    rememberedLoop_ = false;
    rememberedSound_ = 0;
    loopingEffects_.clear();
    replayedAs_.clear();
    defaultScene_ = 0;
    played_.clear();
    musicPlayed_.clear();
}

// Only a change of the switch stops or starts anything: the launch's "on" with sound already on
// must not stop the music.
void SoundManage::setSoundOn(bool on) {
    const bool wasOn = soundOn_;
    soundOn_ = on;
    if (wasOn && !on) {
        if (audio().isMusicPlaying()) audio().stopMusic();
        audio().stopEffect(rememberedEffect_);  // the handle stays remembered for switching back
    } else if (!wasOn && on) {
        playMusic(defaultScene_ != 0 ? RES_MUSIC_HALL : RES_MUSIC_TITLE);
        replayRemembered();
    }
    SaveManage::instance()->setBoolSave(SAVE_ID_BOOL_IS_SOUND_ON, on);
}

void SoundManage::playMusic(int id) {
    if (!soundOn_) return;
    const Sound* sound = table_->getSoundByID(id);
    if (!sound) return;
    audio().playMusic(sound->soundFile(), true);
    engine::appendRecent(musicPlayed_, id);
}

void SoundManage::stopMusic() {
    audio().stopMusic();
}

engine::EffectHandle SoundManage::playSound(int id, bool remember, bool loop) {
    if (!soundOn_) {
        if (remember) {
            rememberedSound_ = id;
            rememberedLoop_ = loop;
        }
        return engine::kNoEffect;
    }
    const Sound* sound = table_->getSoundByID(id);
    if (!sound) return engine::kNoEffect;
    const engine::EffectHandle handle =
        audio().playEffect(sound->soundFile(), loop, 1.0f, 0.0f, 1.0f);
    engine::appendRecent(played_, id);
    if (!remember) return handle;
    rememberedLoop_ = loop;
    rememberedEffect_ = handle;
    rememberedSound_ = id;
    if (loop) loopingEffects_.emplace(id, handle);  // an entry already there stays
    return handle;
}

void SoundManage::stopSound() {
    if (soundOn_ && rememberedEffect_ != engine::kNoEffect) {
        audio().stopEffect(rememberedEffect_);
        rememberedEffect_ = engine::kNoEffect;
    }
    audio().stopAllEffects();
}

void SoundManage::stopSound(int id) {
    if (soundOn_) {
        if (auto it = loopingEffects_.find(id); it != loopingEffects_.end()) {
            audio().stopEffect(it->second);
            loopingEffects_.erase(it);
        }
    }
    forgetRemembered(id);  // switching sound back on must not bring a stopped loop back
    audio().stopAllEffects();
}

void SoundManage::stopLoop(int id, engine::EffectHandle handle) {
    if (handle == engine::kNoEffect) return;  // it never played: sound was off
    audio().stopEffect(handle);
    if (auto it = loopingEffects_.find(id); it != loopingEffects_.end() && it->second == handle)
        loopingEffects_.erase(it);
    if (auto it = replayedAs_.find(handle); it != replayedAs_.end()) {
        const engine::EffectHandle replay = it->second;
        replayedAs_.erase(it);
        return stopLoop(id, replay);
    }
    if (rememberedEffect_ == handle) forgetRemembered(id);
}

// The remembered loop starts again; its new handle is noted under the old one, so that the
// loop's owner can still stop it.
void SoundManage::replayRemembered() {
    if (rememberedEffect_ == engine::kNoEffect || !rememberedLoop_) return;
    const engine::EffectHandle old = rememberedEffect_;
    playSound(rememberedSound_, true, true);
    if (rememberedEffect_ != old) replayedAs_[old] = rememberedEffect_;
}

void SoundManage::forgetRemembered(int id) {
    if (rememberedSound_ != id) return;
    rememberedEffect_ = engine::kNoEffect;
    rememberedLoop_ = false;
}

void SoundManage::stopAllSound() {
    for (const auto& [id, handle] : loopingEffects_) audio().stopEffect(handle);
    loopingEffects_.clear();
    audio().stopAllEffects();
}

void SoundManage::setBackgroundMusicVolume(float volume) {
    audio().setMusicVolume(volume);
}
float SoundManage::getBackgroundMusicVolume() const {
    return audio().getMusicVolume();
}
void SoundManage::setEffectsVolume(float volume) {
    audio().setEffectsVolume(volume);
}
float SoundManage::getEffectsVolume() const {
    return audio().getEffectsVolume();
}

std::vector<int> SoundManage::takePlayedSounds() {
    std::vector<int> taken;
    taken.swap(played_);
    return taken;
}

std::vector<int> SoundManage::takePlayedMusic() {
    std::vector<int> taken;
    taken.swap(musicPlayed_);
    return taken;
}
