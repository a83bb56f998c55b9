// The brace notation shared by the tables and saved widget positions: "{x,y}" points and sizes,
// "{1,2,3}" integer lists.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace quill {

class QuillUtils {
public:
    static std::string pointToString(engine::Vec2 point);
    static engine::Vec2 toPoint(const char* text);
    static engine::Vec2 toPoint(const std::string& text) { return toPoint(text.c_str()); }
    static engine::Size toCCSize(const char* text);
    static engine::Size toCCSize(const std::string& text) { return toCCSize(text.c_str()); }
    static std::vector<std::string> SplitString(const std::string& text,
                                                const std::string& delimiter);
    // The items of a brace list as whole numbers ("{3, -2,+7}"). An item that is none (empty,
    // "x", "7y", beyond int) is a data fault: it reads in its place as atoi reads it ("7y" is 7,
    // "x" and a number beyond int are 0), so the list keeps its length, and the first such item
    // is described in `fault` when one is given, else logged.
    static std::vector<int> SplitStringToInt(const std::string& text, const std::string& delimiter,
                                             std::string* fault = nullptr);
};

}  // namespace quill
