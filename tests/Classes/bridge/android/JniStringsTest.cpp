// UTF-8 <-> UTF-16 conversion of the JNI bridge. Built into bridge_jni_tests by cmake/Jni.cmake
// (the converter lives with the JNI code); in game_tests this file is empty.
#ifdef SNACK_JNI_TESTS

#include "bridge/android/JniStrings.h"

#include <gtest/gtest.h>

namespace {

using snack::jni::utf16ToUtf8;
using snack::jni::utf8ToUtf16;

TEST(BridgeJniStrings, RoundTripsEveryPlane) {
    const std::string text = "a\xC3\xA9\xE5\x86\x99\xF0\x9F\x8D\xA9";  // a é 写 🍩
    EXPECT_EQ(utf8ToUtf16(text), std::u16string(u"a\u00e9\u5199\U0001F369"));
    EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text);
    EXPECT_EQ(utf16ToUtf8(u""), "");
}

TEST(BridgeJniStrings, MalformedInputBecomesReplacementCharacters) {
    EXPECT_EQ(utf8ToUtf16("a\xFF"
                          "b"),
              std::u16string(u"a\uFFFDb"));
    EXPECT_EQ(utf8ToUtf16("\xE5\x86"), std::u16string(u"\uFFFD"));                // cut short
    EXPECT_EQ(utf8ToUtf16("\xC0\xAF"), std::u16string(u"\uFFFD"));                // overlong
    EXPECT_EQ(utf8ToUtf16("\xED\xA0\x80"), std::u16string(u"\uFFFD"));            // a surrogate
    EXPECT_EQ(utf16ToUtf8(std::u16string(1, char16_t(0xD83C))), "\xEF\xBF\xBD");  // lone half
}

}  // namespace

#endif  // SNACK_JNI_TESTS
