// Text across JNI. Java strings are UTF-16; the game's texts are UTF-8. JNI's own "UTF" calls use
// modified UTF-8, which differs for characters outside the basic plane (and Android's checked JNI
// aborts on real 4-byte UTF-8), so every string crosses as UTF-16 and is converted here.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace snack::jni {

// Malformed input becomes U+FFFD, one per bad sequence (or lone surrogate).
[[nodiscard]] std::u16string utf8ToUtf16(std::string_view text);
[[nodiscard]] std::string utf16ToUtf8(std::u16string_view text);

// A new local reference (the caller deletes it); null if the JVM is out of memory.
[[nodiscard]] jstring newJavaString(JNIEnv* env, std::string_view text);
// The string's UTF-8 bytes; "" for a null string.
[[nodiscard]] std::string toUtf8(JNIEnv* env, jstring text);

}  // namespace snack::jni
