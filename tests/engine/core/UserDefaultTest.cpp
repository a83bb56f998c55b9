/*
 * Exercises the settings store's typed values in memory, on disk and as text for scripts. Setters
 * change only the copy in memory, flush() writes it to the file, and reload() or resetForTests()
 * drops it so that later getters answer from disk. Checks of what was saved therefore set, flush,
 * drop and read, in that order. A getter returns the default it is given when the key is absent or
 * holds a type that does not convert. All tests share the fixture's store and file helpers.
 */
#include "engine/core/UserDefault.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>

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
