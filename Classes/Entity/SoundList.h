// The sound table: effects and music by id.
#pragma once

#include <vector>

#include "Entity/ConfigRecords.h"

class SoundList {
public:
    static SoundList* getInstance();
    [[nodiscard]] const Sound* getSoundByID(int id) const;
    [[nodiscard]] std::vector<const Sound*> getSoundListByScene(int scene) const;
    [[nodiscard]] const std::vector<Sound>& getAllSounds() const { return sounds_; }

    // Built from a parsed table (tests pass their own).
    explicit SoundList(const rapidjson::Value* table);

private:
    std::vector<Sound> sounds_;
};
