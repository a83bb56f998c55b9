#include "frame/QuillUtils.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"

namespace quill {

namespace {
// Only this much of a brace list is read, as the tables have always been written.
constexpr size_t kMaxListText = 127;

// The item without the spaces around it and a leading '+', which the tables may have.
std::string_view bareItem(std::string_view item) {
    const size_t first = item.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    item = item.substr(first, item.find_last_not_of(" \t") + 1 - first);
    if (item.size() > 1 && item[0] == '+' && item[1] != '-') item.remove_prefix(1);
    return item;
}

std::optional<int> wholeNumber(std::string_view item) {
    item = bareItem(item);
    int number = 0;
    const char* end = item.data() + item.size();
    const auto [stop, error] = std::from_chars(item.data(), end, number);
    if (item.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

// What the C library's atoi makes of an item: blanks, a sign and the digits up to the first
// other character ("7y" is 7, "1.5" is 1, "x" is 0). Digits past the int range, where atoi has
// no answer, read as 0.
int atoiValue(std::string_view item) {
    const size_t first = item.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string_view::npos) return 0;
    item.remove_prefix(first);
    if (item.size() > 1 && item[0] == '+' && item[1] != '-') item.remove_prefix(1);
    int number = 0;
    const auto [stop, error] = std::from_chars(item.data(), item.data() + item.size(), number);
    return error == std::errc() ? number : 0;
}

// Digits, with a sign: a number, only too big for an int.
bool looksWhole(std::string_view item) {
    item = bareItem(item);
    if (!item.empty() && item[0] == '-') item.remove_prefix(1);
    return !item.empty() && item.find_first_not_of("0123456789") == std::string_view::npos;
}

// The list as a log line shows it: only as much as is read.
std::string shown(const std::string& text) {
    return text.size() <= kMaxListText + 2 ? text : text.substr(0, kMaxListText + 1) + "...";
}

bool readPair(const char* text, float& a, float& b) {
    a = b = 0;
    if (!text) return false;
    // "{3,}" fills only the first number, so both are reset and callers that ignore the result get
    // zeros, not half a pair. The closing brace is not checked: "{3,4" is accepted.
    if (std::sscanf(text, "{%g,%g}", &a, &b) != 2) {
        a = b = 0;
        return false;
    }
    return true;
}
}  // namespace

std::string QuillUtils::pointToString(engine::Vec2 point) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "{%f,%f}", point.x, point.y);
    return buffer;
}

engine::Vec2 QuillUtils::toPoint(const char* text) {
    engine::Vec2 p;
    readPair(text, p.x, p.y);
    return p;
}

engine::Size QuillUtils::toCCSize(const char* text) {
    engine::Size s;
    readPair(text, s.width, s.height);
    return s;
}

std::vector<std::string> QuillUtils::SplitString(const std::string& text,
                                                 const std::string& delimiter) {
    std::vector<std::string> items;
    if (text.empty() || text[0] != '{' || delimiter.empty()) return items;
    const size_t close = text.find('}', 1);
    // Without a closing brace the rest of the text is taken.
    std::string body = text.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    if (body.size() > kMaxListText) body.resize(kMaxListText);
    if (body.empty()) return items;
    // The extra delimiter ends the last item, so "1,2" becomes "1,2," and yields both. Empty items
    // between delimiters are kept.
    body += delimiter;
    size_t pos = 0;
    for (size_t hit; (hit = body.find(delimiter, pos)) != std::string::npos;
         pos = hit + delimiter.size()) {
        items.push_back(body.substr(pos, hit - pos));
    }
    return items;
}

std::vector<int> QuillUtils::SplitStringToInt(const std::string& text, const std::string& delimiter,
                                              std::string* fault) {
    std::vector<int> numbers;
    std::string firstFault;
    for (const std::string& item : SplitString(text, delimiter)) {
        const std::optional<int> number = wholeNumber(item);
        numbers.push_back(number ? *number : atoiValue(item));
        if (number || !firstFault.empty()) continue;
        firstFault = "item " + std::to_string(numbers.size()) + " \"" + item + "\" of " +
                     shown(text) +
                     (looksWhole(item) ? " is beyond the int range" : " is not a whole number") +
                     "; it reads as " + std::to_string(numbers.back());
    }
    if (fault != nullptr) {
        *fault = firstFault;
    } else if (!firstFault.empty()) {
        engine::log("QuillUtils: %s", firstFault.c_str());
    }
    return numbers;
}

}  // namespace quill
