// [Entity] table reading: records, lookups, and broken files that leave a catalogue empty.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Entity/ConfigDataCenter.h"
#include "Entity/ItemList.h"
#include "Entity/JsonReader.h"
#include "Entity/MessageList.h"
#include "Entity/PathList.h"
#include "Entity/RoleList.h"
#include "Entity/SoundList.h"
#include "engine/core/FileUtils.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// Uses EXPECT because the ASSERT macros return void and cannot stand in a function with a result;
// on bad text the caller therefore still gets the null. The caller owns the document and keeps it
// in a local, since the lists receive only the raw pointer.
std::unique_ptr<rapidjson::Document> parse(const std::string& text) {
    auto doc = JsonReader::parse(text, nullptr);
    EXPECT_TRUE(doc) << text;
    return doc;
}

TEST(ConfigTables, DecorationsAreFoundByTypeAndIndexInFileOrder) {
    const auto decorations = parse(R"([
        {"ID":1,"Key":"cup_red","NameID":40,"IsLock":0,"Type":1,"Path":"imgs/cup/","Pics":"{red}","Coin":0,"OutPut":2},
        {"ID":1,"Key":"star","NameID":41,"IsLock":2,"Type":3,"Path":"imgs/cookie/","Pics":"{star,star_b,star_c,star_d}","Coin":30,"OutPut":5},
        {"ID":2,"Key":"heart","NameID":42,"IsLock":1,"Type":3,"Path":"imgs/cookie/","Pics":"{heart}","Coin":0,"OutPut":4}])");
    ItemList::Tables tables;
    tables.decoration = decorations.get();
    const ItemList items(tables, {});
    // The index counts within one type, not over the file: star is the second record but the first
    // of type 3. IDs do not separate the records, as cup_red and star both have ID 1.
    const Decoration* first = items.getDecorationByTypeAndIndex(EDecorateType_CookieShape, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->key, "star");
    // Each name in the braces gets the record's Path in front and .png behind, so star_b becomes
    // imgs/cookie/star_b.png.
    EXPECT_EQ(first->pics,
              (std::vector<std::string>{"imgs/cookie/star.png", "imgs/cookie/star_b.png",
                                        "imgs/cookie/star_c.png", "imgs/cookie/star_d.png"}));
    EXPECT_EQ(items.getDecorationByTypeAndIndex(3, 1)->key, "heart");
    // Type 3 holds two records, so 2 is one past the end; it and a negative index give null rather
    // than a neighbouring record.
    EXPECT_EQ(items.getDecorationByTypeAndIndex(3, 2), nullptr);
    EXPECT_EQ(items.getDecorationByTypeAndIndex(3, -1), nullptr);
    EXPECT_EQ(items.getDecorationByKey("cup_red")->output, 2);
    EXPECT_EQ(items.getDecorationByType(1).size(), 1u);
}

TEST(ConfigTables, DotsGivePositionsAndPathsSortByIndex) {
    const auto pots =
        parse(R"([{"ID":3,"Dot":"Dot_4","Zorder":2},{"ID":4,"Dot":"Dot_99","Zorder":1}])");
    ItemList::Tables tables;
    tables.pot = pots.get();
    // Positions are not in the tables themselves: a record names a dot, and this map turns the
    // name into coordinates.
    const std::map<std::string, engine::Vec2> dots = {{"Dot_4", {120, 80}}, {"Dot_5", {10, 20}}};
    const ItemList items(tables, dots);
    EXPECT_EQ(items.getPotByID(3)->position, (engine::Vec2{120, 80}));
    // Dot_99 is not in the map. The pot is still kept and found, with a zero position.
    EXPECT_EQ(items.getPotByID(4)->position, (engine::Vec2{}));

    const auto paths = parse(R"([
        {"PathID":7,"Index":2,"Action":1,"Dot":"Dot_5","Zorder":3,"ScaleX":1,"Delay":15,"IsBack":0},
        {"PathID":8,"Index":1,"Action":1,"Dot":"Dot_4","Zorder":3,"ScaleX":1,"Delay":0,"IsBack":0},
        {"PathID":7,"Index":1,"Action":0,"Dot":"Dot_4","Zorder":3,"ScaleX":-1,"Delay":0,"IsBack":0}])");
    const PathList list(paths.get(), dots);
    // The two rows of path 7 stand in the file as Index 2, then Index 1, with a row of path 8
    // between them. The result must drop the stranger and put Index 1 first.
    const auto path = list.getPathListByID(7);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[0]->index, 1);
    EXPECT_EQ(path[1]->position, (engine::Vec2{10, 20}));
    EXPECT_FLOAT_EQ(path[1]->delay, 1.5f);  // tenths of a second
}

TEST(ConfigTables, MessagesAboveTheLastIdAreNotServed) {
    const auto messages = parse(R"([{"ID":1,"Name_EN":"Yes","Name_CN":"是"},
                                    {"ID":180,"Name_EN":"Late","Name_CN":"晚"}])");
    const MessageList list(messages.get());
    ASSERT_NE(list.getMessageByID(1), nullptr);
    EXPECT_EQ(list.getMessageByID(1)->nameCn, "是");
    // Two different reasons for null: 180 is present in the table but lies above the served range,
    // while 2 has no record at all.
    EXPECT_EQ(list.getMessageByID(180), nullptr);
    EXPECT_EQ(list.getMessageByID(2), nullptr);
}

TEST(ConfigTables, SoundFilesJoinFolderAndNameUnlessNull) {
    const auto sounds = parse(R"([
        {"SoundID":50,"SoundKey":"tap","SoundName":"tap","SceneID":0,"IsLoop":0,"IsMusic":0,"IosFile":"","AndroidFile":"sound/","MusicFile":"tap"},
        {"SoundID":51,"SoundKey":"none","SoundName":"none","SceneID":0,"IsLoop":0,"IsMusic":1,"IosFile":"","AndroidFile":"sound/","MusicFile":"null"}])");
    const SoundList list(sounds.get());
    // The name is built from AndroidFile, MusicFile and the .ogg ending: sound/ + tap + .ogg.
    EXPECT_EQ(list.getSoundByID(50)->soundFile(), "sound/tap.ogg");
    // The text "null" in MusicFile means no file, so the folder is not returned alone. The record
    // itself stays: it keeps its music flag and still counts in scene 0 below.
    EXPECT_EQ(list.getSoundByID(51)->soundFile(), "");
    EXPECT_TRUE(list.getSoundByID(51)->isMusic);
    EXPECT_EQ(list.getSoundListByScene(0).size(), 2u);
}

TEST(ConfigTables, RolesAndActionsAreLookedUpById) {
    const auto roles = parse(
        R"([{"ID":2,"Name":"Mia","Json":"skeleton/role2/role.json","Atals":"skeleton/role2/role.atlas","Size":"{90,200}","DefaultActionID":0,"ClothPos":"{0,150}","Sound":"{301,302,303,304}"}])");
    const auto actions = parse(R"([{"ID":2,"Name":"walk","ActionName":"walk","ActionID":1}])");
    const RoleList list(roles.get());
    const RoleActionList actionList(actions.get());
    ASSERT_NE(list.getRoleByID(2), nullptr);
    // The column is spelled Atals in the table data, and that spelling is what fills this field.
    EXPECT_EQ(list.getRoleByID(2)->atlas, "skeleton/role2/role.atlas");
    EXPECT_EQ(list.getRoleByID(2)->size, (engine::Size{90, 200}));
    EXPECT_EQ(list.getRoleByID(2)->sounds.size(), 4u);
    EXPECT_EQ(actionList.getRoleActionByID(2, 1)->actionName, "walk");
    // An action is found by role ID and ActionID together. Role 2 has only action 1 here, so 0
    // gives null even though the role record names 0 as its default.
    EXPECT_EQ(actionList.getRoleActionByID(2, 0), nullptr);
}

// Runs the reader on real files in a temporary folder. With this root and search path,
// config/Ad.json resolves to res/config/Ad.json under the folder, which is why the tests write
// with the res/ prefix but open without it.
class ConfigFiles : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::instance().setResourceRoot(dir.path());
        engine::FileUtils::instance().setSearchPaths({"res"});
        // The reader is a single shared instance whose cache outlives a test, so documents from
        // earlier tests must go before the same paths are opened again.
        JsonReader::instance()->purgeAll();
    }
    void TearDown() override {
        JsonReader::instance()->purgeAll();
        engine::FileUtils::instance().resetForTests();
    }
    testing_support::TempDir dir;
};

TEST_F(ConfigFiles, BrokenFilesReadAsNullAndAreNamedInTheLog) {
    // 200000 unclosed brackets: nesting this deep could exhaust the stack of a parser that
    // recurses once per level, so it has to come back as an ordinary read failure.
    const std::string deep(200000, '[');
    const std::pair<const char*, std::string> broken[] = {
        {"config/Deep.json", deep},
        {"config/Truncated.json", R"([{"ID":1,"Key":"a")"},
        {"config/Empty.json", ""},
    };
    testing_support::LogCapture log;
    for (const auto& [path, text] : broken) {
        dir.write(std::string("res/") + path, text);
        EXPECT_EQ(JsonReader::instance()->open(path), nullptr) << path;
        EXPECT_TRUE(log.has({path})) << path;
    }
    EXPECT_EQ(JsonReader::instance()->open("config/Missing.json"), nullptr);
    // A broken table is an empty catalogue, not a crash.
    const MessageList empty(JsonReader::instance()->open("config/Deep.json"));
    EXPECT_EQ(empty.getMessageByID(1), nullptr);
}

TEST_F(ConfigFiles, DocumentsAreCachedUntilPurged) {
    dir.write("res/config/Ad.json",
              R"([{"ID":17,"Type":2,"Name":"banner","PosID":"hall_banner"}])");
    const auto* first = JsonReader::instance()->open("config/Ad.json");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(JsonReader::instance()->open("config/Ad.json"), first);
    EXPECT_TRUE(JsonReader::instance()->purge("config/Ad.json"));
    EXPECT_FALSE(JsonReader::instance()->purge("config/Ad.json"));
    // The same through the table's own accessor and purge.
    ConfigDataCenter* tables = ConfigDataCenter::instance();
    ASSERT_NE(tables->ad(), nullptr);
    EXPECT_EQ(tables->ad(), tables->ad());
    EXPECT_TRUE(tables->purgeAd());
    EXPECT_FALSE(tables->purgeAd());
    EXPECT_FALSE(tables->purgeSound());  // never opened
}

// A number no int holds is a table fault: that record is left out and named with its file, place
// and field, while the records around it are kept.
TEST_F(ConfigFiles, RecordWithANumberBeyondIntIsLeftOutAndNamed) {
    // The first two numbers lie just outside or beyond the int range of -2147483648 to 2147483647;
    // the last two are logged in exponent form. Records count from 1, so the bad one is record 2.
    // When ID itself is at fault, the log can name only the place.
    const struct {
        const char* field;
        const char* number;
        const char* named;  // how the log names the record
        const char* shown;  // and the number
    } cases[] = {
        {"ID", "2472483650", "record 2 is left out", "2472483650"},
        {"Coin", "-2147483649", "record 2 (ID 5)", "-2147483649"},
        {"OutPut", "1e300", "record 2 (ID 5)", "1e+300"},
        {"Type", "99999999999999999999", "record 2 (ID 5)", "1e+20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // Each round rewrites the same path, so without this the open below would return the
        // previous round's document.
        JsonReader::instance()->purgeAll();
        std::string bad = R"({"ID":5,"Key":"bad","NameID":1,"IsLock":0,"Type":3,"Path":"p/",)"
                          R"("Pics":"{x}","Coin":0,"OutPut":1})";
        // Finds where the field's value starts: the name plus 3 for two quotes and the colon. For
        // Coin that skips 7 characters. The opening quote in the search keeps ID from matching
        // inside NameID.
        const size_t at = bad.find(std::string("\"") + c.field + "\":") + std::strlen(c.field) + 3;
        // The old value ends at the next comma, or at the closing brace for OutPut, which is the
        // last field.
        bad.replace(at, bad.find_first_of(",}", at) - at, c.number);
        dir.write(
            "res/config/Decoration.json",
            R"([{"ID":1,"Key":"star","NameID":1,"IsLock":0,"Type":3,"Path":"p/","Pics":"{s}",)"
            R"("Coin":0,"OutPut":1},)" +
                bad +
                R"(,{"ID":2,"Key":"heart","NameID":1,"IsLock":0,"Type":3,"Path":"p/",)"
                R"("Pics":"{h}","Coin":-7,"OutPut":-2147483648}])");
        testing_support::LogCapture log;
        ItemList::Tables tables;
        tables.decoration = JsonReader::instance()->open("config/Decoration.json");
        const ItemList items(tables, {});
        EXPECT_EQ(items.getDecorationByKey("bad"), nullptr);
        // Both neighbours of the bad record survive. This is an ASSERT because the next line
        // dereferences the entry at index 1.
        ASSERT_EQ(items.getDecorationByType(3).size(), 2u);
        // The smallest int is still a valid value, so the range check must include its lower
        // bound.
        EXPECT_EQ(items.getDecorationByTypeAndIndex(3, 1)->output, -2147483648);
        EXPECT_TRUE(log.has({"config/Decoration.json", c.named, c.field, c.shown}))
            << (log.lines().empty() ? "" : log.lines().front());
    }
}

// An item of a brace list that is no whole number is a data fault named with the file, the
// record, the field and the item; it reads as 0 in its place, so the desk route's pots, actions
// and mirrorings still line up, step by step.
TEST_F(ConfigFiles, BadNumbersInBraceListsAreNamedAndReadAsZeroInTheirPlace) {
    dir.write("res/config/DeskPath.json",
              R"([{"ID":4,"DeskTag":1,"Pots":"{1,2}","Actions":"{0,1}","ScaleXs":"{1,1}"},)"
              R"({"ID":5,"DeskTag":1,"Pots":"{3,x,4}","Actions":"{0, +1 ,99999999999}",)"
              R"("ScaleXs":"{-1,1,-1}"}])");
    testing_support::LogCapture log;
    ItemList::Tables tables;
    tables.deskPath = JsonReader::instance()->open("config/DeskPath.json");
    const ItemList items(tables, {});
    const DeskPath* good = items.getDeskPathByID(4, 1);
    const DeskPath* bad = items.getDeskPathByID(5, 1);
    ASSERT_NE(good, nullptr);
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(good->pots, (std::vector<int>{1, 2}));
    EXPECT_EQ(bad->pots, (std::vector<int>{3, 0, 4}));
    EXPECT_EQ(bad->actions, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(bad->scaleXs, (std::vector<int>{-1, 1, -1}));
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.has({"config/DeskPath.json: record 2 (ID 5): field \"Pots\": item 2 \"x\"",
                         "not a whole number"}));
    EXPECT_TRUE(log.has({"config/DeskPath.json: record 2 (ID 5): field \"Actions\": item 3",
                         "99999999999", "beyond the int range"}));
}

}  // namespace
