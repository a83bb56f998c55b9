/*
 * Keeps the lasting permissions as booleans in UserDefault, asked for again on each query and
 * flushed after each change. A key that was never written counts as locked. Video unlocks stay in
 * the instance's memory and never reach the store.
 */
#include "data/Permission.h"

#include "engine/core/UserDefault.h"

Permission* Permission::getInstance() {
    static Permission* permission = new Permission();
    return permission;
}

bool Permission::getItemPermission(const std::string& key) const {
    return engine::UserDefault::instance().getBoolForKey(key, false);
}

void Permission::unlockItemPermission(const std::string& key) {
    engine::UserDefault::instance().setBoolForKey(key, true);
    engine::UserDefault::instance().flush();
}

void Permission::lockItemPermission(const std::string& key) {
    engine::UserDefault::instance().setBoolForKey(key, false);
    engine::UserDefault::instance().flush();
}
