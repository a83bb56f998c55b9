// Line breaking, measured with one unit per character (CJK characters count two).
#include "engine/render/detail/LineBreaker.h"

#include <gtest/gtest.h>

namespace {

using engine::detail::breakLines;
using engine::detail::decodeUtf8;

// The measuring function handed to breakLines. Decoding first makes a multi-byte character count
// once, and the cut-off at 0x2E80 gives full-width punctuation two units as well, so "好，" measures
// 4.
float width(const std::string& s) {
    float w = 0;
    for (char32_t cp : decodeUtf8(s)) w += cp >= 0x2E80 ? 2 : 1;
    return w;
}

struct BreakCase {
    // Becomes the suffix of the gtest name, so it must be unique and free of spaces and
    // punctuation.
    const char* name;
    std::string text;
    // In the units of `width`; 0 means no limit, and then only explicit newlines break the text.
    float maxWidth;
    std::vector<std::string> lines;
};

class RenderLineBreakerTest : public testing::TestWithParam<BreakCase> {};

TEST_P(RenderLineBreakerTest, Breaks) {
    EXPECT_EQ(breakLines(GetParam().text, GetParam().maxWidth, width), GetParam().lines);
}

// Punctuation can break a line earlier than the width demands. In "你好，世界" at 4, "你好" would fit,
// but the comma may not start a line, so "好" moves down with it. In "你（好）" at 6, the bracketed
// part is kept whole and takes the second line.
INSTANTIATE_TEST_SUITE_P(
    All, RenderLineBreakerTest,
    testing::Values(
        BreakCase{"NoLimit", "one two three", 0, {"one two three"}},
        BreakCase{"AtSpaces", "one two three", 7, {"one two", "three"}},
        BreakCase{"SpacesAtBreakDropped", "ab    cd", 3, {"ab", "cd"}},
        BreakCase{"ExplicitNewlines", "a\n\nb", 0, {"a", "", "b"}},
        BreakCase{"LongWordSplit", "abcdefgh", 3, {"abc", "def", "gh"}},
        BreakCase{"CjkBetweenCharacters", "你好世界", 4, {"你好", "世界"}},
        BreakCase{"CjkAfterLatin", "ok 你好", 4, {"ok", "你好"}}, BreakCase{"Empty", "", 5, {""}},
        BreakCase{
            "ClosingPunctuationStaysWithItsCharacter", "你好，世界", 4, {"你", "好，", "世界"}},
        BreakCase{"ExclamationNeverStartsALine", "好的！走吧！", 4, {"好", "的！", "走", "吧！"}},
        BreakCase{"OpeningBracketStaysWithTheNext", "你（好）", 6, {"你", "（好）"}},
        BreakCase{"LatinCommaStaysWithItsWord", "ab, cd", 3, {"ab,", "cd"}}),
    [](const testing::TestParamInfo<BreakCase>& info) { return info.param.name; });

TEST(RenderUtf8Test, DecodesAndReplacesBrokenBytes) {
    // One-, two- and three-byte sequences in a row.
    EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE4\xBD\xA0"), (std::vector<char32_t>{U'a', U'é', U'你'}));
    // 0xFF cannot occur in UTF-8; it yields one replacement character instead of being dropped.
    EXPECT_EQ(decodeUtf8("\xFF"), (std::vector<char32_t>{U'\uFFFD'}));
}

}  // namespace
