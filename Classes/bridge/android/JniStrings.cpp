// UTF-8 <-> UTF-16 for the JNI bridge.
#include "bridge/android/JniStrings.h"

namespace snack::jni {
namespace {

// U+FFFD, the Unicode replacement character.
constexpr char32_t kReplacement = 0xFFFD;

// Continuation bytes have the bit form 10xxxxxx.
bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes one code point at text[at], moving `at` past it; kReplacement for a bad sequence.
char32_t decodeUtf8(std::string_view text, size_t& at) {
    // The lead byte is consumed before any check, so the loop in utf8ToUtf16 moves on even when
    // the sequence is bad.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    // Number of continuation bytes the lead announces. A stray continuation byte, 0x80 to 0xBF,
    // gets 0 and is rejected on the next line.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || lead > 0xF4) return kReplacement;
    // Keeps the payload bits of the lead: the mask is 0x1F for one extra byte, 0x0F for two and
    // 0x07 for three.
    char32_t code = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks the sequence is not consumed but decoded afresh: E2 41 gives U+FFFD
        // and then "A".
        if (at >= text.size() || !isContinuation(static_cast<unsigned char>(text[at]))) {
            return kReplacement;
        }
        code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    // Smallest code point that needs each length; anything below it is an overlong form. C0 80
    // decodes to 0, which is under 0x80, so it is replaced.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < kSmallest[extra] || code > 0x10FFFF || surrogate) return kReplacement;
    return code;
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, since no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        char32_t code = decodeUtf8(text, at);
        if (code < 0x10000) {
            out += static_cast<char16_t>(code);
        } else {
            // Splits the code into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits 0x3D
            // give D83D and lower ten bits 0x200 give DE00.
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 | (code >> 10));
            out += static_cast<char16_t>(0xDC00 | (code & 0x3FF));
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        char32_t unit = text[at];
        bool high = unit >= 0xD800 && unit <= 0xDBFF;
        bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF) {
            // Rejoins a pair, D83D DE00 becoming U+1F600. The ++at consumes the low half, so the
            // loop does not meet it again as a lone surrogate.
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[++at] - 0xDC00));
        } else {
            appendUtf8(out, high || low ? kReplacement : unit);
        }
    }
    return out;
}

jstring newJavaString(JNIEnv* env, std::string_view text) {
    std::u16string units = utf8ToUtf16(text);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    // The length is passed explicitly, so a zero character inside the text does not cut it short.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()),
                          static_cast<jsize>(units.size()));
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    // The length counts UTF-16 units, not characters. GetStringRegion copies into our own buffer,
    // so there is nothing to release afterwards.
    std::u16string units(static_cast<size_t>(env->GetStringLength(text)), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()),
                         reinterpret_cast<jchar*>(units.data()));
    return utf16ToUtf8(units);
}

}  // namespace snack::jni
