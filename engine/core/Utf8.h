// UTF-8 text by characters: the one decoder of the engine, for counting, cutting and measuring
// text and for breaking it into lines. A broken byte counts as one character, U+FFFD.
#pragma once

#include <string>
#include <vector>

namespace engine::utf8 {

// Each character of the text as its own bytes.
[[nodiscard]] std::vector<std::string> characters(const std::string& text);
// The code point of one character as `characters` gives it.
[[nodiscard]] char32_t codePoint(const std::string& character);
// The code points of the text.
[[nodiscard]] std::vector<char32_t> decode(const std::string& text);
[[nodiscard]] size_t count(const std::string& text);
// The first `n` characters of the text (all of it when it has fewer).
[[nodiscard]] std::string prefix(const std::string& text, size_t n);

}  // namespace engine::utf8
