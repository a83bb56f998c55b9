#include "bridge/SoundManage.h"

#include "Entity/SoundList.h"
#include "data/SaveManage.h"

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
    defaultScene_ = 0;
    played_.clear();
}

void SoundManage::setSoundOn(bool on) {
    const bool wasOn = soundOn_;
    soundOn_ = on;
    if (wasOn) {
        if (audio().isMusicPlaying()) audio().stopMusic();
        audio().stopEffect(rememberedEffect_);  // the handle stays remembered for switching back
    } else {
        playMusic(defaultScene_ != 0 ? RES_MUSIC_HALL : RES_MUSIC_TITLE);
        if (rememberedEffect_ != engine::kNoEffect && rememberedLoop_) {
            playSound(rememberedSound_, true, true);
        }
    }
    SaveManage::instance()->setBoolSave(SAVE_ID_BOOL_IS_SOUND_ON, on);
}

void SoundManage::playMusic(int id) {
    if (!soundOn_) return;
    if (const Sound* sound = table_->getSoundByID(id)) audio().playMusic(sound->soundFile(), true);
}

void SoundManage::stopMusic() {
    audio().stopMusic();
}

void SoundManage::playSound(int id, bool remember, bool loop) {
    if (!soundOn_) {
        if (remember) {
            rememberedSound_ = id;
            rememberedLoop_ = loop;
        }
        return;
    }
    const Sound* sound = table_->getSoundByID(id);
    if (!sound) return;
    const engine::EffectHandle handle =
        audio().playEffect(sound->soundFile(), loop, 1.0f, 0.0f, 1.0f);
    played_.push_back(id);
    if (!remember) return;
    rememberedLoop_ = loop;
    rememberedEffect_ = handle;
    rememberedSound_ = id;
    if (loop) loopingEffects_.emplace(id, handle);  // an entry already there stays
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
    audio().stopAllEffects();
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
