// One accessor per configuration table; each opens (and caches) its file.
#pragma once

#include "Entity/JsonReader.h"

// `table()` opens it, `purgeTable()` forgets it (the accessor's name with a capital).
#define CONFIG_TABLE(name, Name, file)              \
    const JsonReader::Document* name() {            \
        return JsonReader::instance()->open(file);  \
    }                                               \
    bool purge##Name() {                            \
        return JsonReader::instance()->purge(file); \
    }

class ConfigDataCenter : public quill::Singleton<ConfigDataCenter> {
public:
    CONFIG_TABLE(sound, Sound, "config/Sound.json")
    CONFIG_TABLE(animation, Animation, "config/Ani.json")
    CONFIG_TABLE(message, Message, "config/Message.json")
    CONFIG_TABLE(roles, Roles, "config/Role.json")
    CONFIG_TABLE(dailyTask, DailyTask, "config/DailyTask.json")
    CONFIG_TABLE(roleAction, RoleAction, "config/RoleAction.json")
    CONFIG_TABLE(path, Path, "config/Path.json")
    CONFIG_TABLE(decoration, Decoration, "config/Decoration.json")
    CONFIG_TABLE(pot, Pot, "config/Pot.json")
    CONFIG_TABLE(deskPath, DeskPath, "config/DeskPath.json")
    CONFIG_TABLE(snacks, Snacks, "config/Snack.json")
    CONFIG_TABLE(loginreward, Loginreward, "config/LoginReward.json")
    CONFIG_TABLE(analyticsEvent, AnalyticsEvent, "config/Event.json")
    CONFIG_TABLE(ad, Ad, "config/Ad.json")
};

#undef CONFIG_TABLE
