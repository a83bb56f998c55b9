// One accessor per configuration table; each opens (and caches) its file.
#pragma once

#include "Entity/JsonReader.h"

// For the name sound this yields sound(), which opens the table, and purgesound(), which drops it
// from the cache. A purge destroys the document, so a pointer got from the accessor must not be
// used afterwards; the next accessor call reads the file again.
#define CONFIG_TABLE(name, file)                    \
    const JsonReader::Document* name() {            \
        return JsonReader::instance()->open(file);  \
    }                                               \
    bool purge##name() {                            \
        return JsonReader::instance()->purge(file); \
    }

// Holds no tables itself: the documents belong to the JsonReader cache, which all accessors share.
class ConfigDataCenter : public quill::Singleton<ConfigDataCenter> {
public:
    CONFIG_TABLE(sound, "config/Sound.json")
    CONFIG_TABLE(animation, "config/Ani.json")
    CONFIG_TABLE(message, "config/Message.json")
    CONFIG_TABLE(roles, "config/Role.json")
    CONFIG_TABLE(dailyTask, "config/DailyTask.json")
    CONFIG_TABLE(roleAction, "config/RoleAction.json")
    CONFIG_TABLE(path, "config/Path.json")
    CONFIG_TABLE(decoration, "config/Decoration.json")
    CONFIG_TABLE(pot, "config/Pot.json")
    CONFIG_TABLE(deskPath, "config/DeskPath.json")
    CONFIG_TABLE(snacks, "config/Snack.json")
    CONFIG_TABLE(loginreward, "config/LoginReward.json")
    CONFIG_TABLE(analyticsEvent, "config/Event.json")
    CONFIG_TABLE(ad, "config/Ad.json")
};

#undef CONFIG_TABLE
