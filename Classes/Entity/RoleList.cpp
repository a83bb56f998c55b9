/*
 * Loads the roles and their actions into two separate catalogues, each built by its first
 * getInstance call. Roles are found by id in a map, while an action needs both the role id and the
 * action id; either lookup gives null when nothing matches.
 */
#include "Entity/RoleList.h"

#include "Entity/ConfigDataCenter.h"
#include "Entity/JsonFields.h"

RoleList* RoleList::getInstance() {
    static RoleList* list = new RoleList(ConfigDataCenter::instance()->roles());
    return list;
}

RoleList::RoleList(const rapidjson::Value* table) {
    config::forEachObject(table, [&](const auto& e) {
        Role role = Role::from(e);
        roles_.emplace(role.id, std::move(role));  // the first entry of an id wins
    });
}

const Role* RoleList::getRoleByID(int id) const {
    auto it = roles_.find(id);
    return it == roles_.end() ? nullptr : &it->second;
}

RoleActionList* RoleActionList::getInstance() {
    static RoleActionList* list = new RoleActionList(ConfigDataCenter::instance()->roleAction());
    return list;
}

RoleActionList::RoleActionList(const rapidjson::Value* table) {
    // A role id may occur once for each action, so the entries go into a list; a map by id would
    // keep just one.
    config::forEachObject(table, [&](const auto& e) { actions_.push_back(RoleAction::from(e)); });
}

const RoleAction* RoleActionList::getRoleActionByID(int id, int action) const {
    for (const RoleAction& a : actions_) {
        if (a.id == id && a.actionId == action) return &a;
    }
    return nullptr;
}
