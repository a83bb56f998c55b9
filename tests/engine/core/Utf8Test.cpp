// [core][Utf8] characters, code points, counts and prefixes of UTF-8 text, broken bytes included.
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

namespace {

namespace utf8 = engine::utf8;

TEST(Utf8, TextByCharacters) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<char32_t> codePoints;
    };
    // A cut sequence gives one U+FFFD for each of its bytes. The literal "\xFF" "a" is split
    // because a is a hex digit and would otherwise join the escape.
    const Case cases[] = {
        {"ascii", "ab", {U'a', U'b'}},
        {"two, three and four bytes",
         "\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x8D\xA9",
         {U'é', U'你', U'\U0001F369'}},
        {"a stray byte",
         "\xFF"
         "a",
         {U'\uFFFD', U'a'}},
        {"a cut sequence", "\xE4\xBD", {U'\uFFFD', U'\uFFFD'}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf8::decode(c.text), c.codePoints);
        EXPECT_EQ(utf8::count(c.text), c.codePoints.size());
    }
    // The length counts characters, not bytes: 2 keeps four bytes here. Asking for more than there
    // are returns the whole text.
    EXPECT_EQ(utf8::prefix("a你好", 2), "a你");
    EXPECT_EQ(utf8::prefix("a你", 5), "a你");
    EXPECT_EQ(utf8::characters("你a"), (std::vector<std::string>{"你", "a"}));
}

}  // namespace
