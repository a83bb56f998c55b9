// [Entity][Content] The shipped tables, read from the build tree's res/ through the game's own
// catalogues: every id the game asks for is there, the records agree with each other, and every
// sound file is built. Pictures, layouts and skeletons are drawn later: the tests print the ones
// still missing (run with --gtest_filter='ContentTables.*' or ctest -V) as the art to-do list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Entity/Animation/AniList.h"
#include "Entity/ItemList.h"
#include "Entity/JsonFields.h"
#include "Entity/JsonReader.h"
#include "Entity/MessageList.h"
#include "Entity/RoleList.h"
#include "Entity/SoundList.h"
#include "engine/core/FileUtils.h"

namespace {

// --- what the game asks for ----------------------------------------------------------------

// Every sound id some screen plays.
// clang-format off
const std::vector<int> kPlayedSounds = {
    // music: title, hall (and window cleaning), stations
    1, 2, 3,
    // buttons, pop-ups, fanfares, coins, stars, the day's steps, the cleaning tools
    50, 51, 52, 53, 56, 60, 61, 63, 64, 65, 66, 71, 72, 73, 74, 75, 76, 77,
    // title screen and cooking stations
    200, 201, 202, 203, 204, 205, 206, 207, 208, 210, 212, 213, 214, 215, 216, 217, 219, 220,
    221, 223, 224, 225, 226, 227, 228, 229,
    // hall: customers coming in, new day, cheers, order match, café open, manager, eating
    501, 502, 503, 504, 505, 506, 507, 508, 511, 512, 513, 515, 516, 517, 518,
};
// clang-format on
// The effects that are played looping (held tools, running machines, pouring, eating).
const std::set<int> kLoopedSounds = {63,  74,  75,  76,  206, 208, 213,
                                     214, 223, 224, 225, 226, 227, 518};
const std::set<int> kMusic = {1, 2, 3};

// Message ids the message box and the side screens show.
const std::vector<int> kShownMessages = {1, 3, 4, 10, 22, 23, 26, 27, 28, 35, 36};

// Ad positions with the kind each must be: rewarded videos are asked whether they are ready,
// the banner is shown and hidden, the rest are shown once.
constexpr int kRewarded = 0, kBanner = 2, kInterstitial = 3, kTitleCard = 5;
const std::map<int, std::set<int>> kAdPositions = {
    {7, {kInterstitial}},  {9, {kInterstitial}},
    {10, {kInterstitial}}, {11, {kInterstitial}},
    {12, {kInterstitial}}, {13, {kInterstitial}},
    {14, {kInterstitial}}, {15, {kInterstitial, kTitleCard}},
    {16, {kInterstitial}}, {17, {kBanner}},
    {18, {kRewarded}},     {19, {kRewarded}},
    {21, {kRewarded}},     {22, {kRewarded}},
    {24, {kInterstitial}},
};

// The guide overlay's hand, tap marker and indicator.
const std::vector<int> kAnimationRecords = {1, 2, 4};

// The thirteen decoration layers and the pictures each decoration of the layer needs: the list
// icon, the picture drawn on the snack, the donut machine's colour, the cookie's cutter, raw,
// baked and cut-out pictures. Pizza toppings are laid out four to a layer.
struct Layer {
    int type;
    const char* name;
    size_t pictures;
    size_t most;
};
const std::vector<Layer> kLayers = {
    {1, "coffee cup", 2, 99},          {2, "coffee foam", 2, 99},
    {3, "cookie shape", 5, 99},        {4, "cupcake cream", 2, 99},
    {5, "donut sauce", 3, 99},         {6, "donut candy", 3, 99},
    {8, "sandwich filling 1", 2, 99},  {9, "sandwich filling 2", 2, 99},
    {10, "sandwich filling 3", 2, 99}, {11, "pizza topping 1", 2, 4},
    {12, "pizza topping 2", 2, 4},     {13, "pizza topping 3", 2, 4},
};

// Keys and JSON types of every table's entries.
enum class CellKind { Int, Text };
struct Table {
    const char* file;
    bool ours;  // shipped by this content set; the hall's routes come with the hall layout
    std::vector<std::pair<const char*, CellKind>> keys;
};
const std::vector<Table> kTables = {
    {"config/Sound.json",
     true,
     {{"SoundID", CellKind::Int},
      {"SoundKey", CellKind::Text},
      {"SoundName", CellKind::Text},
      {"SceneID", CellKind::Int},
      {"IsLoop", CellKind::Int},
      {"IsMusic", CellKind::Int},
      {"IosFile", CellKind::Text},
      {"AndroidFile", CellKind::Text},
      {"MusicFile", CellKind::Text}}},
    {"config/Ani.json",
     true,
     {{"ID", CellKind::Int},
      {"FilePath", CellKind::Text},
      {"FileName", CellKind::Text},
      {"AniName", CellKind::Text}}},
    {"config/Message.json",
     true,
     {{"ID", CellKind::Int}, {"Name_EN", CellKind::Text}, {"Name_CN", CellKind::Text}}},
    {"config/Role.json",
     true,
     {{"ID", CellKind::Int},
      {"Name", CellKind::Text},
      {"Json", CellKind::Text},
      {"Atals", CellKind::Text},
      {"Size", CellKind::Text},
      {"DefaultActionID", CellKind::Int},
      {"ClothPos", CellKind::Text},
      {"Sound", CellKind::Text}}},
    {"config/DailyTask.json",
     true,
     {{"ID", CellKind::Int},
      {"Name", CellKind::Text},
      {"IsControl", CellKind::Int},
      {"CustomCount", CellKind::Int},
      {"PrepareTask", CellKind::Text}}},
    {"config/RoleAction.json",
     true,
     {{"ID", CellKind::Int},
      {"Name", CellKind::Text},
      {"ActionName", CellKind::Text},
      {"ActionID", CellKind::Int}}},
    {"config/Path.json",
     false,
     {{"PathID", CellKind::Int},
      {"Index", CellKind::Int},
      {"Action", CellKind::Int},
      {"Dot", CellKind::Text},
      {"Zorder", CellKind::Int},
      {"ScaleX", CellKind::Int},
      {"Delay", CellKind::Int},
      {"IsBack", CellKind::Int}}},
    {"config/Decoration.json",
     true,
     {{"ID", CellKind::Int},
      {"Key", CellKind::Text},
      {"NameID", CellKind::Int},
      {"IsLock", CellKind::Int},
      {"Type", CellKind::Int},
      {"Path", CellKind::Text},
      {"Pics", CellKind::Text},
      {"Coin", CellKind::Int},
      {"OutPut", CellKind::Int}}},
    {"config/Pot.json",
     false,
     {{"ID", CellKind::Int}, {"Dot", CellKind::Text}, {"Zorder", CellKind::Int}}},
    {"config/DeskPath.json",
     false,
     {{"ID", CellKind::Int},
      {"DeskTag", CellKind::Int},
      {"Pots", CellKind::Text},
      {"Actions", CellKind::Text},
      {"ScaleXs", CellKind::Text},
      {"Delay", CellKind::Int},
      {"IsBack", CellKind::Int}}},
    {"config/Snack.json",
     true,
     {{"ID", CellKind::Int}, {"Key", CellKind::Text}, {"Icon", CellKind::Text}}},
    {"config/LoginReward.json",
     true,
     {{"ID", CellKind::Int},
      {"Key", CellKind::Text},
      {"BonusType", CellKind::Int},
      {"BonusId", CellKind::Int},
      {"Count", CellKind::Int},
      {"Icon", CellKind::Text},
      {"Text", CellKind::Text},
      {"Text_CN", CellKind::Text}}},
    {"config/Event.json",
     true,
     {{"ID", CellKind::Int},
      {"Desc", CellKind::Text},
      {"RecordType", CellKind::Int},
      {"EventKey", CellKind::Text},
      {"Token", CellKind::Text},
      {"Price", CellKind::Int}}},
    {"config/Ad.json",
     true,
     {{"ID", CellKind::Int},
      {"Type", CellKind::Int},
      {"Name", CellKind::Text},
      {"PosID", CellKind::Text}}},
};

// --- the shipped tree ----------------------------------------------------------------------

class ContentTables : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("SNACK_RES_ROOT");
        engine::FileUtils::instance().setResourceRoot(root ? root : ".");
        engine::FileUtils::instance().setSearchPaths({"res"});
        JsonReader::instance()->purgeAll();
    }
    void TearDown() override {
        if (!missing_.empty()) {
            std::cout << "[ to draw  ] " << missing_.size() << " files named by the tables are not "
                      << "in res/ yet:\n";
            for (const std::string& path : missing_) std::cout << "[ to draw  ]   " << path << "\n";
        }
        JsonReader::instance()->purgeAll();
        engine::FileUtils::instance().resetForTests();
    }

    static const rapidjson::Value* table(const char* file) {
        const rapidjson::Value* doc = JsonReader::instance()->open(file);
        EXPECT_NE(doc, nullptr) << file << " is missing or broken";
        return doc;
    }
    static bool exists(const std::string& path) {
        return engine::FileUtils::instance().isFileExist(path);
    }
    // Art comes later: a file that is not there yet goes on the to-do list, it does not fail.
    void expectDrawn(const std::string& path) {
        if (!exists(path)) missing_.insert(path);
    }

    std::set<std::string> missing_;
};

TEST_F(ContentTables, EveryTableIsAnArrayOfCompleteEntries) {
    for (const Table& t : kTables) {
        const rapidjson::Value* doc = JsonReader::instance()->open(t.file);
        if (!doc && !t.ours && !exists(t.file)) {
            std::cout << "[ to write ] " << t.file << " (the hall's routes)\n";
            continue;
        }
        ASSERT_NE(doc, nullptr) << t.file << " is missing or broken";
        ASSERT_TRUE(doc->IsArray()) << t.file;
        EXPECT_FALSE(doc->Empty()) << t.file;
        for (rapidjson::SizeType i = 0; i < doc->Size(); ++i) {
            const rapidjson::Value& entry = (*doc)[i];
            ASSERT_TRUE(entry.IsObject()) << t.file << " entry " << i;
            for (const auto& [key, kind] : t.keys) {
                auto it = entry.FindMember(key);
                ASSERT_NE(it, entry.MemberEnd()) << t.file << " entry " << i << " has no " << key;
                const bool right = kind == CellKind::Int ? it->value.IsInt() : it->value.IsString();
                EXPECT_TRUE(right)
                    << t.file << " entry " << i << ": " << key << " has the wrong type";
            }
        }
    }
}

TEST_F(ContentTables, SoundsCoverEveryPlayedIdWithABuiltFile) {
    const SoundList sounds(table("config/Sound.json"));
    std::set<int> ids;
    for (const Sound& s : sounds.getAllSounds()) {
        EXPECT_TRUE(ids.insert(s.soundId).second) << "sound " << s.soundId << " twice";
        EXPECT_EQ(s.isMusic, kMusic.count(s.soundId) == 1) << "sound " << s.soundId;
        // Music always loops; of the effects, those the game plays looping.
        const bool loops = kMusic.count(s.soundId) + kLoopedSounds.count(s.soundId) > 0;
        EXPECT_EQ(s.isLoop, loops ? 1 : 0) << "sound " << s.soundId;
        if (s.musicFile == "null") continue;
        EXPECT_TRUE(exists(s.soundFile()))
            << "sound " << s.soundId << ": " << s.soundFile() << " is not built";
    }
    for (int id : kPlayedSounds) {
        const Sound* s = sounds.getSoundByID(id);
        ASSERT_NE(s, nullptr) << "sound " << id << " is played but not in the table";
        EXPECT_FALSE(s->soundFile().empty()) << "sound " << id << " names no file";
    }
}

TEST_F(ContentTables, MessagesHaveBothLanguagesAndNameEveryDecoration) {
    const MessageList messages(table("config/Message.json"));
    std::set<int> ids;
    for (const Message& m : messages.all()) {
        EXPECT_TRUE(ids.insert(m.id).second) << "message " << m.id << " twice";
        EXPECT_GE(m.id, 1);
        EXPECT_LE(m.id, MessageList::kHighestId) << "message " << m.id << " would never be shown";
        EXPECT_FALSE(m.nameEn.empty()) << "message " << m.id << " has no English";
        EXPECT_FALSE(m.nameCn.empty()) << "message " << m.id << " has no Chinese";
    }
    for (int id : kShownMessages) EXPECT_NE(messages.getMessageByID(id), nullptr) << id;

    const ItemList::Tables tables{.decoration = table("config/Decoration.json")};
    const ItemList items(tables, {});
    for (const Decoration& d : items.getAllDecorations()) {
        EXPECT_NE(messages.getMessageByID(d.nameId), nullptr) << d.key << " has no name";
    }
}

TEST_F(ContentTables, DecorationsFillEveryLayerInOrder) {
    const ItemList::Tables tables{.decoration = table("config/Decoration.json")};
    const ItemList items(tables, {});
    std::set<std::string> keys;
    size_t inLayers = 0;
    for (const Layer& layer : kLayers) {
        SCOPED_TRACE(layer.name);
        const auto list = items.getDecorationByType(layer.type);
        inLayers += list.size();
        ASSERT_FALSE(list.empty());
        EXPECT_LE(list.size(), layer.most);
        // Every snack can be finished on the first day: a layer opens with a free choice.
        EXPECT_EQ(list.front()->isLock, 0);
        for (size_t i = 0; i < list.size(); ++i) {
            const Decoration& d = *list[i];
            EXPECT_EQ(d.id, static_cast<int>(i) + 1)
                << d.key << ": the ID is the position in its layer";
            EXPECT_EQ(items.getDecorationByTypeAndIndex(layer.type, d.id - 1), &d) << d.key;
            EXPECT_FALSE(d.key.empty());
            EXPECT_TRUE(keys.insert(d.key).second) << d.key << " twice";
            EXPECT_TRUE(d.isLock >= 0 && d.isLock <= 2) << d.key;
            // A locked item needs a price: a video-locked one falls back to the coin screen
            // when no video is ready.
            EXPECT_EQ(d.coin > 0, d.isLock != 0) << d.key;
            EXPECT_GE(d.output, 0) << d.key;
            EXPECT_EQ(d.pics.size(), layer.pictures) << d.key;
            EXPECT_FALSE(d.path.empty() || d.path.back() != '/') << d.key << ": " << d.path;
            for (const std::string& pic : d.pics) expectDrawn(pic);
        }
    }
    EXPECT_EQ(inLayers, items.getAllDecorations().size()) << "a decoration of an unknown type";
    // The picture list is a brace list, read up to 127 characters.
    for (const auto& entry : table("config/Decoration.json")->GetArray()) {
        EXPECT_LT(config::textField(entry, "Pics").size(), 127u);
    }
}

TEST_F(ContentTables, SnacksAreTheSixTypes) {
    const ItemList::Tables tables{.snacks = table("config/Snack.json")};
    const ItemList items(tables, {});
    ASSERT_EQ(items.getAllSnacks().size(), 6u);
    for (int id = 1; id <= 6; ++id) {
        const Snacks* snack = items.getSnacksByID(id);
        ASSERT_NE(snack, nullptr) << id;
        EXPECT_FALSE(snack->key.empty()) << id;
        expectDrawn(snack->icon);
    }
}

TEST_F(ContentTables, DaysOneToFiveGrowFromThreeCustomers) {
    const ItemList::Tables tables{.dailyTask = table("config/DailyTask.json")};
    const ItemList items(tables, {});
    int previous = 3;
    for (int day = 1; day <= 5; ++day) {
        const DailyTask* task = items.getDailyTaskByDay(day);
        ASSERT_NE(task, nullptr) << "day " << day;
        // Eight seats, and four customers who come at most twice a day.
        EXPECT_GE(task->customCount, previous) << "day " << day;
        EXPECT_LE(task->customCount, 8) << "day " << day;
        previous = task->customCount;
        // The hall prepares days 1 to 3 from their own records (later days from day 3's), and
        // the window (task 8) is the one preparation it knows how to finish.
        if (day <= 3) {
            ASSERT_FALSE(task->prepareTask.empty()) << "day " << day;
            EXPECT_EQ(task->prepareTask.front(), 8) << "day " << day;
        }
    }
    EXPECT_EQ(items.getDailyTaskByDay(1)->customCount, 3);
}

TEST_F(ContentTables, LoginRewardsAreSevenDays) {
    const auto* doc = table("config/LoginReward.json");
    const ItemList::Tables tables{.loginReward = doc,
                                  .decoration = table("config/Decoration.json")};
    const ItemList items(tables, {});
    ASSERT_EQ(items.getAllLoginRewards().size(), 7u);
    for (int day = 1; day <= 7; ++day) {
        const LoginRewardItem* reward = items.getLoginRewardByDay(day);
        ASSERT_NE(reward, nullptr) << "day " << day;
        if (reward->bonusType == 0) {
            EXPECT_GT(reward->count, 0) << "day " << day << " gives no coins";
        } else {
            const Decoration* d =
                items.getDecorationByTypeAndIndex(reward->bonusType, reward->bonusId - 1);
            ASSERT_NE(d, nullptr) << "day " << day << " gives a decoration that does not exist";
            EXPECT_NE(d->isLock, 0) << "day " << day << " gives a decoration that is free anyway";
            // A count of 1 or more would make the reward pop-up announce coins instead.
            EXPECT_EQ(reward->count, 0) << "day " << day;
            EXPECT_EQ(reward->icon, d->pics.front()) << "day " << day;
        }
        expectDrawn(reward->icon);
    }
    for (const auto& entry : doc->GetArray()) {
        EXPECT_FALSE(config::textField(entry, "Text").empty());
        EXPECT_FALSE(config::textField(entry, "Text_CN").empty());
    }
}

TEST_F(ContentTables, AdsCoverEveryPositionWithItsKind) {
    const ItemList::Tables tables{.ad = table("config/Ad.json")};
    const ItemList items(tables, {});
    for (const auto& [position, kinds] : kAdPositions) {
        const AdItem* ad = items.getAdById(position);
        ASSERT_NE(ad, nullptr) << "ad position " << position;
        EXPECT_EQ(kinds.count(ad->type), 1u)
            << "ad position " << position << " has type " << ad->type;
        ASSERT_FALSE(ad->posId.empty()) << position;
        // Rewarded videos come back by their placement name.
        EXPECT_EQ(items.getAdByPos(ad->posId), ad) << ad->posId << " is not unique";
    }
}

TEST_F(ContentTables, AnimationRecordsOfTheGuideNameTheirLayouts) {
    const AniList anis(table("config/Ani.json"));
    for (int id : kAnimationRecords) {
        const Ani* ani = anis.getAniByID(id);
        ASSERT_NE(ani, nullptr) << "animation record " << id;
        EXPECT_EQ(ani->filePath.rfind("ui/", 0), 0u) << ani->filePath;
        EXPECT_FALSE(ani->aniName.empty()) << "animation record " << id << " plays nothing";
        expectDrawn(ani->filePath);
    }
}

TEST_F(ContentTables, CustomersHaveTheirFourActionsAndFourSounds) {
    const RoleList roles(table("config/Role.json"));
    const RoleActionList actions(table("config/RoleAction.json"));
    const SoundList sounds(table("config/Sound.json"));
    for (int id = 1; id <= 4; ++id) {
        const Role* role = roles.getRoleByID(id);
        ASSERT_NE(role, nullptr) << "customer " << id;
        EXPECT_GT(role->size.width, 0) << id;
        EXPECT_GT(role->size.height, 0) << id;
        // Greeting, order, finished eating, leaving happy.
        ASSERT_EQ(role->sounds.size(), 4u) << id;
        for (int sound : role->sounds) EXPECT_NE(sounds.getSoundByID(sound), nullptr) << sound;
        for (int action = 0; action <= 3; ++action) {
            const RoleAction* a = actions.getRoleActionByID(id, action);
            ASSERT_NE(a, nullptr) << "customer " << id << " action " << action;
            EXPECT_FALSE(a->actionName.empty());
        }
        EXPECT_NE(actions.getRoleActionByID(id, role->defaultActionId), nullptr) << id;
        expectDrawn(role->json);
        expectDrawn(role->atlas);
        // Once the skeleton is there, each action names one of its animations.
        const auto text = engine::FileUtils::instance().getStringFromFile(role->json);
        if (!text) continue;
        const auto skeleton = JsonReader::parse(*text, nullptr);
        ASSERT_TRUE(skeleton && skeleton->IsObject()) << role->json;
        const auto animations = skeleton->FindMember("animations");
        ASSERT_NE(animations, skeleton->MemberEnd()) << role->json;
        for (int action = 0; action <= 3; ++action) {
            const std::string& name = actions.getRoleActionByID(id, action)->actionName;
            EXPECT_TRUE(animations->value.HasMember(name.c_str())) << role->json << ": " << name;
        }
    }
}

TEST_F(ContentTables, AnalyticsEventsHaveUniqueIds) {
    std::set<int> ids;
    std::set<std::string> keys;
    for (const auto& entry : table("config/Event.json")->GetArray()) {
        EXPECT_TRUE(ids.insert(config::intField(entry, "ID")).second);
        EXPECT_TRUE(keys.insert(config::textField(entry, "EventKey")).second);
    }
}

}  // namespace
