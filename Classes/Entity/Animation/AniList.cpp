#include "Entity/Animation/AniList.h"

#include "Entity/ConfigDataCenter.h"
#include "Entity/JsonFields.h"

AniList* AniList::getInstance() {
    static AniList* list = new AniList(ConfigDataCenter::instance()->animation());
    return list;
}

AniList::AniList(const rapidjson::Value* table) {
    config::forEachObject(table, [&](const auto& e) {
        Ani ani = Ani::from(e);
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
