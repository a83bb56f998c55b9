// [frame][QuillUtils] the brace notation of the tables and saved positions.
#include "frame/QuillUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quill::QuillUtils;

struct SplitCase {
    std::string text;
    std::vector<std::string> items;
};

TEST(QuillUtils, SplitStringReadsTheBraceList) {
    // Empty items between or after commas are kept, so positions in a list stay put, but "{}" is
    // an empty list and not one empty item. Text without an opening brace gives nothing.
    const SplitCase cases[] = {
        {"{1,2,3}", {"1", "2", "3"}},
        {"{5}", {"5"}},
        {"{1,,2}", {"1", "", "2"}},
        {"{1,2,}", {"1", "2", ""}},
        {"{}", {}},
        {"7,8", {}},
        {"", {}},
        {"{4,5", {"4", "5"}},  // no closing brace: the rest of the text
        {"{9}{10}", {"9"}},    // only up to the first closing brace
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(QuillUtils::SplitString(c.text, ","), c.items) << c.text;
    }
}

TEST(QuillUtils, SplitStringReadsAtMost127Characters) {
    std::string text = "{";
    for (int i = 0; i < 100; ++i) text += "1,";
    text += "}";
    // Read in full, the text would give 101 items: a hundred ones and the empty one after the last
    // comma. Longer lists are cut without any error.
    EXPECT_EQ(QuillUtils::SplitString(text, ",").size(), 64u);  // 127 chars: 63 "1," and a "1"
}

TEST(QuillUtils, SplitStringToIntUsesAtoiRules) {
    // Text that is no number becomes 0 and digits count up to the first other character, so bad
    // entries cannot be told from real zeros.
    EXPECT_EQ(QuillUtils::SplitStringToInt("{3,x,-2,7y}", ","), (std::vector<int>{3, 0, -2, 7}));
}

TEST(QuillUtils, PointsAndSizesRoundTrip) {
    const engine::Vec2 p = QuillUtils::toPoint(QuillUtils::pointToString({12.5f, -3}));
    EXPECT_FLOAT_EQ(p.x, 12.5f);
    EXPECT_FLOAT_EQ(p.y, -3);
    EXPECT_EQ(QuillUtils::toCCSize("{80,120}"), (engine::Size{80, 120}));
    // The cast names the overload, as a bare nullptr would not say which one is meant. Null and
    // text without braces both give the zero point.
    EXPECT_EQ(QuillUtils::toPoint(static_cast<const char*>(nullptr)), (engine::Vec2{}));
    EXPECT_EQ(QuillUtils::toPoint("garbage"), (engine::Vec2{}));
}

}  // namespace
