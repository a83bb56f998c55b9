// The armatures the mini-games build bone animations from. An armature file is a skeleton
// JSON file (docs/formats.md, "Skeletons"): its animations are the armature's movements, in
// file order for playWithIndex, and its named events are frame events. The atlas is the file
// beside it with the same name ending ".atlas". The armature takes the file's name without
// folder and extension: "Minigames/HitMouse/HitMouseAni.json" gives "HitMouseAni".
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/anim/SkeletonResource.h"

namespace engine {

class ArmatureDataManager {
public:
    // Never destroyed, like the other caches.
    static ArmatureDataManager& instance();
    static ArmatureDataManager* getInstance() { return &instance(); }

    // False, with a log line naming the file, the place and the fault, when it is broken.
    // Adding a file that is already known does nothing more.
    bool addArmatureFileInfo(const std::string& path);
    void removeArmatureFileInfo(const std::string& path);
    // Null when no file of that armature name was added.
    [[nodiscard]] std::shared_ptr<const SkeletonResource> getArmatureData(
        const std::string& name) const;
    void removeAll() { armatures_.clear(); }

    [[nodiscard]] static std::string armatureNameOf(const std::string& path);
    [[nodiscard]] static std::string atlasPathOf(const std::string& path);

private:
    ArmatureDataManager() = default;
    std::map<std::string, std::shared_ptr<const SkeletonResource>> armatures_;
};

}  // namespace engine
