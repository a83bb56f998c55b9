/*
 * Judges each sequence by decoding it to its code point, then rebuilds text from the sequences
 * that pass.
 */
#include "engine/core/detail/Utf8.h"

#include <cstdint>

namespace engine::detail {

// Reads text[at] before any bounds check, so at must be below text.size().
size_t utf8SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length = 0;
    uint32_t code = 0, least = 0;
    if ((lead & 0xE0) == 0xC0) {
        // least is the smallest code point that needs this length: C0 80 decodes to 0, below 0x80,
        // and is refused as overlong.
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (size_t i = at + 1; i < at + length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < least || code > 0x10FFFF || surrogate ? 0 : length;
}

std::string validUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t length = utf8SequenceLength(text, at);
        if (length == 0) {
            valid += "\xEF\xBF\xBD";
            // Moves on one byte only, so a good character after a cut sequence survives: E2 82 41
            // gives two U+FFFD, then A.
            ++at;
        } else {
            valid.append(text.substr(at, length));
            at += length;
        }
    }
    return valid;
}

}  // namespace engine::detail
