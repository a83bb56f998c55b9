// One record per table entry, with the keys and types the tables are written in.
#pragma once

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/core/Geometry.h"

// Snack types, as the tables and the current job number them.
enum SNACK_TYPE {
    SNACK_NONE = 0,
    SNACK_COFFEE = 1,
    SNACK_COOKIE,
    SNACK_CUPCAKE,
    SNACK_DONUT,
    SNACK_PIZZA,
    SNACK_SANDWICH
};

// Which layer of which snack a decoration belongs to.
enum EDecorateType {
    EDecorateType_CoffeeCup = 1,
    EDecorateType_CoffeeFlower = 2,
    EDecorateType_CookieShape = 3,
    EDecorateType_CupCakeCream = 4,
    EDecorateType_DonutSauce = 5,
    EDecorateType_DonutCandy = 6,
    EDecorateType_SandwichItem1 = 8,
    EDecorateType_SandwichItem2 = 9,
    EDecorateType_SandwichItem3 = 10,
    EDecorateType_PizzaTopping1 = 11,
    EDecorateType_PizzaTopping2 = 12,
    EDecorateType_PizzaTopping3 = 13,
};

struct Decoration {
    int id = 0;
    std::string key;
    int nameId = 0;
    int isLock = 0;  // 0 free, 1 rewarded video, 2 coins
    int type = 0;
    std::string path;
    std::vector<std::string> pics;  // "<path><name>.png" in the listed order
    int coin = 0;
    int output = 0;

    static Decoration from(const rapidjson::Value& entry);
    void setPics(const std::string& folder, const std::string& names);
    [[nodiscard]] std::string getName() const;
};

struct Snacks {
    int id = 0;
    std::string key;
    std::string icon;
    static Snacks from(const rapidjson::Value& entry);
};

struct Pot {
    int id = 0;
    std::string dot;
    engine::Vec2 position;  // from the hall's dot map; (0, 0) for an unknown dot
    int zorder = 0;
    static Pot from(const rapidjson::Value& entry);
};

struct DeskPath {
    int id = 0;
    int deskTag = 0;
    std::vector<int> pots, actions, scaleXs;
    float delay = 0;
    bool isBack = false;
    static DeskPath from(const rapidjson::Value& entry);
};

struct DailyTask {
    int id = 0;  // the game day
    std::string name;
    bool isControl = false;
    int customCount = 0;
    std::vector<int> prepareTask;
    static DailyTask from(const rapidjson::Value& entry);
};

struct LoginRewardItem {
    int id = 0;  // the login day
    std::string key;
    int bonusType = 0, bonusId = 0, count = 0;
    std::string icon;
    std::string textEn, textCn;
    static LoginRewardItem from(const rapidjson::Value& entry);
    // In the device language, asked when shown (the table is read once for the whole run).
    [[nodiscard]] const std::string& getText() const;
};

struct AdItem {
    int id = 0;    // the ad position
    int type = 0;  // 0 rewarded video, 2 banner, 3 interstitial, 5 title card
    std::string name;
    std::string posId;
    static AdItem from(const rapidjson::Value& entry);
};

struct AnalyticsEvent {
    int id = 0;
    std::string desc;
    int recordType = 0;
    std::string eventKey, token;
    float price = 0;  // the file gives cents
    static AnalyticsEvent from(const rapidjson::Value& entry);
};

struct Role {
    int id = 0;
    std::string name;
    std::string json, atlas;
    engine::Size size;
    int defaultActionId = 0;
    engine::Vec2 clothPos;
    std::vector<int> sounds;
    static Role from(const rapidjson::Value& entry);
};

struct RoleAction {
    int id = 0;  // the role
    std::string name, actionName;
    int actionId = 0;
    static RoleAction from(const rapidjson::Value& entry);
};

struct Path {
    int pathId = 0;
    int index = 0;
    int action = 0;
    std::string dot;
    engine::Vec2 position;
    int zorder = 0;
    int scaleX = 0;
    float delay = 0;  // seconds (the file gives tenths)
    int isBack = 0;
    static Path from(const rapidjson::Value& entry);
};

struct Ani {
    int id = 0;
    std::string filePath, fileName, aniName;
    static Ani from(const rapidjson::Value& entry);
};

struct Sound {
    int soundId = 0;
    std::string soundKey, soundName;
    int sceneId = 0;
    int isLoop = 0;
    bool isMusic = false;
    std::string iosFile, androidFile, musicFile;
    static Sound from(const rapidjson::Value& entry);
    // Folder + base name + ".ogg"; empty when the entry names no file ("null").
    [[nodiscard]] std::string soundFile() const;
};
