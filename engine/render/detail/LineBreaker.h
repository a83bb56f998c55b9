// Splits UTF-8 text into lines no wider than a limit: at explicit newlines, after spaces, and
// on either side of CJK characters (which are written without spaces), never before closing
// punctuation such as "，" "！" "）" nor after an opening bracket such as "（" "《"; a word wider
// than the limit on its own is split between characters.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine::detail {

// Width of a piece of text, in whatever unit the limit uses.
using MeasureText = std::function<float(const std::string&)>;

// `maxWidth` <= 0: only the explicit newlines break.
[[nodiscard]] std::vector<std::string> breakLines(const std::string& utf8, float maxWidth,
                                                  const MeasureText& measure);

// The code points of UTF-8 text (a broken byte counts as U+FFFD); engine::utf8::decode.
[[nodiscard]] std::vector<char32_t> decodeUtf8(const std::string& utf8);

}  // namespace engine::detail
