// Checking UTF-8 byte by byte: what the settings file and the script's messages use to keep
// stray bytes from reaching a reader that expects valid text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::detail {

// The length of the valid UTF-8 sequence starting at text[at]; 0 for a stray or cut byte, an
// overlong form, a surrogate or a code point beyond U+10FFFF.
[[nodiscard]] size_t utf8SequenceLength(std::string_view text, size_t at);
// The text with every invalid byte replaced by U+FFFD.
[[nodiscard]] std::string validUtf8(std::string_view text);

}  // namespace engine::detail
