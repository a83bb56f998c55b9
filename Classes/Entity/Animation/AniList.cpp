/*
 * Finds animation records by id and turns them into engine objects. The first getInstance call
 * fills the map from the animation table. The other getters go through getAniByID and pass the
 * record's file path, file name or animation name on to the engine. An unknown id gives null or an
 * empty string, so callers have to test the result.
 */
#include "Entity/Animation/AniList.h"

#include "Entity/ConfigDataCenter.h"
#include "Entity/JsonFields.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/LayoutReader.h"
#include "engine/anim/Timeline.h"
#include "engine/core/Log.h"

AniList* AniList::getInstance() {
    static AniList* list = new AniList(ConfigDataCenter::instance()->animation());
    return list;
}

AniList::AniList(const rapidjson::Value* table) {
    config::forEachObject(table, [&](const auto& e) {
        Ani ani = Ani::from(e);
        // emplace leaves an id that is already stored alone, so of two entries with the same ID
        // the first in the table stays.
        anis_.emplace(ani.id, std::move(ani));
    });
}

const Ani* AniList::getAniByID(int id) const {
    auto it = anis_.find(id);
    return it == anis_.end() ? nullptr : &it->second;
}

std::string AniList::getAnimationName(int id) const {
    const Ani* ani = getAniByID(id);
    return ani ? ani->aniName : std::string();
}

engine::Node* AniList::getAnimationByID(int id) const {
    const Ani* ani = getAniByID(id);
    return ani ? engine::LayoutReader::createNode(ani->filePath) : nullptr;
}

engine::ActionTimeline* AniList::getActionTimeByID(int id, bool play, bool loop) const {
    const Ani* ani = getAniByID(id);
    if (!ani) return nullptr;
    engine::ActionTimeline* timeline = engine::LayoutReader::createTimeline(ani->filePath);
    if (!timeline) return nullptr;
    // Rewinding comes before play, so a timeline that is not started, or whose record has an empty
    // aniName, rests on frame 0.
    timeline->gotoFrameAndPause(0);
    if (play && !ani->aniName.empty()) timeline->play(ani->aniName, loop);
    return timeline;
}

engine::Armature* AniList::getAnimationArmature(int id) const {
    const Ani* ani = getAniByID(id);
    if (!ani) {
        engine::log("ani is NULL");
        return nullptr;
    }
    // create is given only the armature's name, so the file that defines it has to be registered
    // first.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(ani->filePath);
    engine::Armature* armature = engine::Armature::create(ani->fileName);
    if (!armature) {
        engine::log("Classes/Entity/Animation getAnimationArmature: no armature %s in %s",
                    ani->fileName.c_str(), ani->filePath.c_str());
    }
    return armature;
}
