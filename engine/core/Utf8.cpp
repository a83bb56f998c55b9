// Splitting UTF-8 into characters and decoding them.
#include "engine/core/Utf8.h"

namespace engine::utf8 {
namespace {

// Bytes of the sequence that starts with `lead` (1 for a broken byte).
size_t sequenceLength(unsigned char lead) {
    // A lead of 0xF8 or above falls to the next line and counts as 1; a stray 0x80 to 0xBF reaches
    // the last return.
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

bool continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = sequenceLength(static_cast<unsigned char>(text[i]));
        for (size_t k = 1; k < n; ++k) {
            // A sequence cut short by the end of the text or by a non-continuation byte shrinks to
            // its lead byte alone. The bytes after it are then examined afresh, so the pieces
            // joined together always give back the text.
            if (i + k >= text.size() || !continuation(static_cast<unsigned char>(text[i + k]))) {
                n = 1;
                break;
            }
        }
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

char32_t codePoint(const std::string& character) {
    if (character.empty()) return U'\uFFFD';
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(character[k]); };
    const size_t length = character.size();
    if (length == 1) return byte(0) < 0x80 ? byte(0) : U'\uFFFD';
    // The mask keeps only the lead's payload bits: for E2 82 AC it is 0xFF >> 4 = 0x0F, giving 2,
    // then 0x82, then 0x20AC.
    char32_t cp = byte(0) & (0xFF >> (length + 1));
    for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (byte(k) & 0x3F);
    return cp;
}

std::vector<char32_t> decode(const std::string& text) {
    std::vector<char32_t> out;
    for (const std::string& ch : characters(text)) out.push_back(codePoint(ch));
    return out;
}

size_t count(const std::string& text) {
    return characters(text).size();
}

std::string prefix(const std::string& text, size_t n) {
    size_t bytes = 0;
    const std::vector<std::string> all = characters(text);
    // Adds up whole characters, so the cut never falls inside a valid sequence.
    for (size_t i = 0; i < n && i < all.size(); ++i) bytes += all[i].size();
    return text.substr(0, bytes);
}

}  // namespace engine::utf8
