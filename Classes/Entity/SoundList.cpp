/*
 * Loads the sound records once, on first use, and answers lookups by scanning them in table order.
 */
#include "Entity/SoundList.h"

#include "Entity/ConfigDataCenter.h"
#include "Entity/JsonFields.h"

SoundList* SoundList::getInstance() {
    // Never deleted, so the record pointers handed out stay good.
    static SoundList* list = new SoundList(ConfigDataCenter::instance()->sound());
    return list;
}

SoundList::SoundList(const rapidjson::Value* table) {
    config::forEachObject(table, [&](const auto& e) { sounds_.push_back(Sound::from(e)); });
}

const Sound* SoundList::getSoundByID(int id) const {
    for (const Sound& s : sounds_) {
        // If an id occurs twice, the first record wins.
        if (s.soundId == id) return &s;
    }
    return nullptr;
}

std::vector<const Sound*> SoundList::getSoundListByScene(int scene) const {
    std::vector<const Sound*> found;
    for (const Sound& s : sounds_) {
        if (s.sceneId == scene) found.push_back(&s);
    }
    return found;
}
