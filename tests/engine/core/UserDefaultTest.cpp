#include "engine/core/UserDefault.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include <rapidjson/document.h>

#include "support/UserDefaultFixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::UserDefaultTest;

TEST_F(UserDefaultTest, EveryTypeSurvivesAReload) {
    // The zero byte is appended as a single char because it would end a string literal. The quote,
    // backslash and newline need escaping in the file, and the last part is multi-byte UTF-8.
    const std::string text = std::string("quote \" slash \\ newline \n zero ") + '\0' + "咖啡";
    store.setBoolForKey("SAVE_ID_BOOL_IS_SOUND_ON", false);
    store.setIntegerForKey("SAVE_ID_INT_COIN", INT_MIN);
    store.setIntegerForKey("max", INT_MAX);
    store.setFloatForKey("float", 0.1f);
    store.setDoubleForKey("double", 1e-300);
    // JSON has no number for NaN, so the store needs a form of its own for it. The check below
    // uses isnan because NaN is not equal to itself.
    store.setDoubleForKey("nan", std::nan(""));
    store.setStringForKey("text", text);
    store.setStringForKey("empty", "");
    ASSERT_TRUE(store.flush());
    store.resetForTests();
    // Each default differs from the value saved, so a key that was lost or changed its type on the
    // way cannot pass by luck.
    EXPECT_FALSE(store.getBoolForKey("SAVE_ID_BOOL_IS_SOUND_ON", true));
    EXPECT_EQ(store.getIntegerForKey("SAVE_ID_INT_COIN", 5), INT_MIN);
    EXPECT_EQ(store.getIntegerForKey("max", 5), INT_MAX);
    EXPECT_EQ(store.getFloatForKey("float", 5), 0.1f);
    EXPECT_EQ(store.getDoubleForKey("double", 5), 1e-300);
    EXPECT_TRUE(std::isnan(store.getDoubleForKey("nan", 5)));
    EXPECT_EQ(store.getStringForKey("text", "default"), text);
    // A stored empty string counts as present and wins over the default.
    EXPECT_EQ(store.getStringForKey("empty", "default"), "");
}

// Times around the end of 32-bit seconds (03:14:07 UTC on 2038-01-19) and far beyond: each
// reads back as it was saved, written as the "int" entry earlier versions read while it fits
// one and as "int64" only beyond.
TEST_F(UserDefaultTest, SixtyFourBitTimesSurviveAReloadAndStayIntsWhileTheyFit) {
    const int64_t kEndOf32Bits = 2147483648;
    const struct {
        int64_t time;
        bool fitsInt;
    } cases[] = {
        {0, true},
        {1'700'000'000, true},
        {kEndOf32Bits - 1, true},
        {kEndOf32Bits, false},
        {kEndOf32Bits + 180, false},
        {4'294'967'296, false},    // 2106, beyond unsigned 32 bits too
        {4'102'444'800, false},    // 2100-01-01
        {253'402'300'799, false},  // the last second of 9999
        {-kEndOf32Bits, true},     // what a 32-bit time read after 2038 became
        {-kEndOf32Bits - 1, false},
        {INT64_MAX, false},
        {INT64_MIN, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        store.setInteger64ForKey("SAVE_ID_INT_FREE_COIN_LAST_TIME", c.time);
        ASSERT_TRUE(store.flush());
        store.resetForTests();
        EXPECT_EQ(store.getInteger64ForKey("SAVE_ID_INT_FREE_COIN_LAST_TIME", 5), c.time);
        EXPECT_EQ(store.valueText("SAVE_ID_INT_FREE_COIN_LAST_TIME"), std::to_string(c.time));
        rapidjson::Document file;
        file.Parse(testing_support::readFile(store.filePath()).c_str());
        ASSERT_TRUE(file.IsObject());
        const auto& entry = file["values"]["SAVE_ID_INT_FREE_COIN_LAST_TIME"];
        EXPECT_STREQ(entry["type"].GetString(), c.fitsInt ? "int" : "int64");
        EXPECT_EQ(entry["value"].GetInt64(), c.time);
        // The int getter never cuts a time: beyond int it gives its default.
        const int asInt = store.getIntegerForKey("SAVE_ID_INT_FREE_COIN_LAST_TIME", 5);
        EXPECT_EQ(asInt, c.fitsInt ? static_cast<int>(c.time) : 5);
        EXPECT_EQ(store.getDoubleForKey("SAVE_ID_INT_FREE_COIN_LAST_TIME", 5),
                  static_cast<double>(c.time));
    }
}

// Saves written before times had 64 bits hold them as "int" entries: they read as the same
// times, and an "int64" entry of a small number reads as an int again.
TEST_F(UserDefaultTest, OldIntTimesReadAsTheSameSixtyFourBitTimes) {
    dir.write("UserDefault.json", R"({"generation": 4, "values": {
        "SAVE_ID_INT_FREE_COIN_LAST_TIME": {"type": "int", "value": 1767252600},
        "Enum_SaveID_LoginDateTime": {"type": "int", "value": 2147483647},
        "SAVE_ID_INT_SHOW_MENU_LAST_TIME": {"type": "int", "value": -2147483648},
        "small": {"type": "int64", "value": 12}}})");
    store.reload();
    EXPECT_EQ(store.getInteger64ForKey("SAVE_ID_INT_FREE_COIN_LAST_TIME"), 1767252600);
    EXPECT_EQ(store.getInteger64ForKey("Enum_SaveID_LoginDateTime"), 2147483647);
    EXPECT_EQ(store.getInteger64ForKey("SAVE_ID_INT_SHOW_MENU_LAST_TIME"), -2147483648);
    EXPECT_EQ(store.getIntegerForKey("small"), 12);
    ASSERT_TRUE(store.flush());
    const std::string saved = testing_support::readFile(store.filePath());
    EXPECT_EQ(saved.find("int64"), std::string::npos) << saved;
}

TEST_F(UserDefaultTest, ScriptTextFitsASixtyFourBitTime) {
    store.setInteger64ForKey("time", 4'102'444'800);
    store.setIntegerForKey("coins", 1);
    EXPECT_TRUE(store.setValueFromText("time", "9223372036854775807"));
    EXPECT_EQ(store.getInteger64ForKey("time"), INT64_MAX);
    EXPECT_FALSE(store.setValueFromText("time", "9223372036854775808"));
    EXPECT_TRUE(store.setValueFromText("time", "60"));
    EXPECT_EQ(store.getIntegerForKey("time"), 60);                // a small number is an int again
    EXPECT_FALSE(store.setValueFromText("coins", "4102444800"));  // an int key stays an int
    EXPECT_EQ(store.getIntegerForKey("coins"), 1);
}

TEST_F(UserDefaultTest, AbsentKeysGiveTheDefault) {
    EXPECT_FALSE(store.hasKey("SAVE_ID_INT_COIN"));
    EXPECT_TRUE(store.getBoolForKey("b", true));
    EXPECT_EQ(store.getIntegerForKey("i", 7), 7);
    EXPECT_EQ(store.getFloatForKey("f", 1.5f), 1.5f);
    EXPECT_EQ(store.getDoubleForKey("d", 2.5), 2.5);
    EXPECT_EQ(store.getStringForKey("s", "x"), "x");
    // nullopt, not an empty text, lets a caller tell an absent key from an empty string.
    EXPECT_EQ(store.valueText("s"), std::nullopt);
    // Asking for absent keys must not create the settings file.
    EXPECT_FALSE(fs::exists(store.filePath()));
}

TEST_F(UserDefaultTest, OtherTypesGiveTheDefaultButNumbersWiden) {
    store.setStringForKey("text", "12");
    store.setIntegerForKey("int", 3);
    store.setBoolForKey("bool", true);
    store.setDoubleForKey("double", 2.5);
    // The text "12" is not parsed as a number, although it looks like one.
    EXPECT_EQ(store.getIntegerForKey("text", -1), -1);
    EXPECT_EQ(store.getFloatForKey("text", -1), -1);
    EXPECT_FALSE(store.getBoolForKey("int", false));
    EXPECT_EQ(store.getStringForKey("int", "d"), "d");
    EXPECT_EQ(store.getIntegerForKey("bool", -1), -1);
    // A double is not cut down to an integer: 2.5 gives the default -1, not 2. The other direction
    // below loses nothing, so 3 is read as 3.0.
    EXPECT_EQ(store.getIntegerForKey("double", -1), -1);
    EXPECT_EQ(store.getFloatForKey("int", -1), 3.0f);
    EXPECT_EQ(store.getDoubleForKey("int", -1), 3.0);
    EXPECT_EQ(store.getFloatForKey("double", -1), 2.5f);
}

TEST_F(UserDefaultTest, ValueTextIsWhatScriptsWrite) {
    store.setBoolForKey("b", true);
    store.setBoolForKey("nb", false);
    store.setIntegerForKey("i", -42);
    store.setFloatForKey("f", 0.1f);
    store.setDoubleForKey("d", 3.0);
    store.setStringForKey("s", "two words");
    // A float is written with the digits it needs as a float: 0.1, not the longer 0.10000000149
    // that widening it to double would bring out. A whole double loses its fraction and reads "3".
    const std::pair<const char*, const char*> cases[] = {
        {"b", "true"}, {"nb", "false"}, {"i", "-42"}, {"f", "0.1"}, {"d", "3"}, {"s", "two words"},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(store.valueText(key), text) << key;
}

TEST_F(UserDefaultTest, ScriptTextKeepsTheKeysType) {
    store.setIntegerForKey("coins", 1);
    store.setBoolForKey("sound", true);
    // For a key that exists, the text has to fit the type it already has. Otherwise the call
    // returns false and the old value stays, so "lots" leaves coins at 250 and "1" is no bool.
    EXPECT_TRUE(store.setValueFromText("coins", "250"));
    EXPECT_FALSE(store.setValueFromText("coins", "lots"));
    EXPECT_FALSE(store.setValueFromText("sound", "1"));
    EXPECT_TRUE(store.setValueFromText("sound", "false"));
    EXPECT_EQ(store.getIntegerForKey("coins"), 250);
    EXPECT_FALSE(store.getBoolForKey("sound", true));
    // A new key has no type yet, so the text decides. "12 apples" only starts with a number and
    // has to stay text as a whole.
    const std::pair<const char*, const char*> fresh[] = {
        {"newBool", "true"},
        {"newInt", "-3"},
        {"newDouble", "0.25"},
        {"newText", "12 apples"},
    };
    for (const auto& [key, text] : fresh) {
        EXPECT_TRUE(store.setValueFromText(key, text));
        EXPECT_EQ(store.valueText(key), text);
    }
    // The text checks above would also pass if everything had been stored as strings. Reading
    // through the number getters shows that real numbers were stored.
    EXPECT_EQ(store.getIntegerForKey("newInt"), -3);
    EXPECT_EQ(store.getFloatForKey("newDouble"), 0.25f);
}

TEST_F(UserDefaultTest, WritesWaitForFlush) {
    store.setIntegerForKey("coins", 10);
    ASSERT_TRUE(store.flush());
    store.setIntegerForKey("coins", 20);
    EXPECT_EQ(store.getIntegerForKey("coins"), 20);
    // reload() throws away the unsaved 20 and goes back to the last flush.
    store.reload();
    EXPECT_EQ(store.getIntegerForKey("coins"), 10);
}

TEST_F(UserDefaultTest, FlushKeepsThePreviousCopy) {
    store.setIntegerForKey("coins", 1);
    ASSERT_TRUE(store.flush());
    store.setIntegerForKey("coins", 2);
    ASSERT_TRUE(store.flush());
    // Exactly the main file and its backup: a finished save leaves no third file with this prefix.
    EXPECT_EQ(filesStartingWith("UserDefault.json").size(), 2u);
    fs::remove(store.filePath());
    store.reload();
    EXPECT_EQ(store.getIntegerForKey("coins"), 1);
}

}  // namespace
