// Armature files by armature name.
#include "engine/anim/ArmatureDataManager.h"

#include "engine/core/Log.h"

namespace engine {

// Keeps loaded skeleton resources under their file's bare name, the name armatures are later
// looked up by. Adding a file derives both that key and the atlas path from its path. Resources
// are shared pointers, so removing an entry leaves armatures already built from it intact. The
// manager is never deleted, so it stays usable during program exit.
ArmatureDataManager& ArmatureDataManager::instance() {
    static auto* manager = new ArmatureDataManager();
    return *manager;
}

std::string ArmatureDataManager::armatureNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string ArmatureDataManager::atlasPathOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A dot counts only after the last slash: "anim.v2/cat" becomes "anim.v2/cat.atlas", not
    // "anim.atlas".
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? path.substr(0, dot) : path) + ".atlas";
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& path) {
    const std::string name = armatureNameOf(path);
    // The folder is not part of the key, so "a/cat.json" and "b/cat.json" collide: the first stays
    // and the second reports success without loading.
    if (armatures_.count(name) != 0) return true;
    std::string fault;
    std::shared_ptr<const SkeletonResource> resource =
        SkeletonResource::load(path, atlasPathOf(path), 1, fault);
    if (!resource) {
        log("ArmatureDataManager: %s", fault.c_str());
        return false;
    }
    armatures_.emplace(name, std::move(resource));
    return true;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& path) {
    armatures_.erase(armatureNameOf(path));
}

std::shared_ptr<const SkeletonResource> ArmatureDataManager::getArmatureData(
    const std::string& name) const {
    auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : it->second;
}

}  // namespace engine
