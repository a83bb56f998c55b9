// Customer kinds and their animations.
#pragma once

#include <map>
#include <vector>

#include "Entity/ConfigRecords.h"

// Two tables made from parsed JSON configuration and read through const access: roles keyed by id
// in a map, so one id has one record, and actions in a flat list.
class RoleList {
public:
    static RoleList* getInstance();
    [[nodiscard]] const Role* getRoleByID(int id) const;
    [[nodiscard]] const std::map<int, Role>& all() const { return roles_; }

    explicit RoleList(const rapidjson::Value* table);

private:
    std::map<int, Role> roles_;
};

class RoleActionList {
public:
    static RoleActionList* getInstance();
    [[nodiscard]] const RoleAction* getRoleActionByID(int id, int action) const;
    [[nodiscard]] const std::vector<RoleAction>& all() const { return actions_; }

    explicit RoleActionList(const rapidjson::Value* table);

private:
    // Several actions can share one role id here, so a lookup needs both numbers.
    std::vector<RoleAction> actions_;
};
