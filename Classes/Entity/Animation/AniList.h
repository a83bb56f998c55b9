// Animation records by id: which layout or armature file plays which animation.
#pragma once

#include <map>
#include <string>

#include "Entity/ConfigRecords.h"

class AniList {
public:
    static AniList* getInstance();
    [[nodiscard]] const Ani* getAniByID(int id) const;
    [[nodiscard]] std::string getAnimationName(int id) const;
    [[nodiscard]] const std::map<int, Ani>& all() const { return anis_; }

    explicit AniList(const rapidjson::Value* table);

private:
    std::map<int, Ani> anis_;
};
