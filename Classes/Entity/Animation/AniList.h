// Animation records by id: which layout or armature file plays which animation.
#pragma once

#include <map>
#include <string>

#include "Entity/ConfigRecords.h"

namespace engine {
class Node;
class ActionTimeline;
class Armature;
}  // namespace engine

class AniList {
public:
    static AniList* getInstance();
    [[nodiscard]] const Ani* getAniByID(int id) const;
    [[nodiscard]] std::string getAnimationName(int id) const;
    // A new node from the record's layout file; null for an unknown id.
    [[nodiscard]] engine::Node* getAnimationByID(int id) const;
    // The layout's timeline at frame 0; started on the record's animation when asked.
    [[nodiscard]] engine::ActionTimeline* getActionTimeByID(int id, bool play, bool loop) const;
    // An armature from the record's armature file.
    [[nodiscard]] engine::Armature* getAnimationArmature(int id) const;
    [[nodiscard]] const std::map<int, Ani>& all() const { return anis_; }

    explicit AniList(const rapidjson::Value* table);

private:
    std::map<int, Ani> anis_;
};
