/*
 * Turns points and sizes into brace text and back, and splits brace lists into items. Both pair
 * readers go through readPair, and SplitStringToInt converts what SplitString returns.
 */
#include "frame/QuillUtils.h"

#include <cstdio>
#include <cstdlib>

namespace quill {

namespace {
// Only this much of a brace list is read, as the tables have always been written.
constexpr size_t kMaxListText = 127;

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

std::vector<int> QuillUtils::SplitStringToInt(const std::string& text,
                                              const std::string& delimiter) {
    std::vector<int> numbers;
    for (const std::string& item : SplitString(text, delimiter)) {
        // An item that is not a number becomes 0, so later items keep their index.
        numbers.push_back(std::atoi(item.c_str()));
    }
    return numbers;
}

}  // namespace quill
