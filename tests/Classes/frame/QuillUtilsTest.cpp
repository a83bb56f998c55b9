// [frame][QuillUtils] the brace notation of the tables and saved positions.
#include "frame/QuillUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"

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

// Whole numbers with spaces and a '+' around them read; anything else is a fault that is named
// (the first such item, with the list) and reads in its place as atoi reads it: the leading
// digits, else 0.
TEST(QuillUtils, SplitStringToIntReadsWholeNumbersAndNamesTheFirstThatIsNone) {
    const struct {
        const char* text;
        std::vector<int> numbers;
        const char* fault;  // empty: none
    } cases[] = {
        {"{3,-2, 7 ,+4}", {3, -2, 7, 4}, ""},
        {"{2147483647,-2147483648}", {2147483647, -2147483648}, ""},
        {"{}", {}, ""},
        {"{3,x,-2,7y}", {3, 0, -2, 7}, "item 2 \"x\" of {3,x,-2,7y} is not a whole number"},
        {"{1,2147483648}", {1, 0}, "item 2 \"2147483648\" of {1,2147483648} is beyond the int"},
        {"{-99999999999999999999}", {0}, "beyond the int range"},
        {"{1,,2}", {1, 0, 2}, "item 2 \"\" of {1,,2} is not a whole number"},
        {"{1.5,+-3,0x10}",
         {1, 0, 0},
         "item 1 \"1.5\" of {1.5,+-3,0x10} is not a whole number; "
         "it reads as 1"},
        {"{12abc, -4 apples}", {12, -4}, "item 1 \"12abc\""},
    };
    for (const auto& c : cases) {
        std::string fault = "unset";
        EXPECT_EQ(QuillUtils::SplitStringToInt(c.text, ",", &fault), c.numbers) << c.text;
        if (*c.fault == '\0') {
            EXPECT_EQ(fault, "") << c.text;
        } else {
            EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
            EXPECT_NE(fault.find("reads as"), std::string::npos) << fault;
        }
    }
    // A long list is shown only as far as it is read.
    std::string fault;
    (void)QuillUtils::SplitStringToInt("{" + std::string(5000, 'x') + "}", ",", &fault);
    EXPECT_LT(fault.size(), 400u);
    EXPECT_NE(fault.find("xxx... is not a whole number"), std::string::npos) << fault;
    // Without a place for the fault it goes to the log.
    testing_support::LogCapture log;
    EXPECT_EQ(QuillUtils::SplitStringToInt("{5,five}", ","), (std::vector<int>{5, 0}));
    EXPECT_TRUE(log.has({"QuillUtils: item 2 \"five\" of {5,five} is not a whole number"}));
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
