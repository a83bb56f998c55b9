// Where a byte offset falls in a text file, counted the way an editor shows it (both from 1), for
// messages that point at a fault in a data file.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

struct TextPosition {
    size_t line = 1;
    size_t column = 1;
};

inline TextPosition textPositionOf(const std::string& text, size_t offset) {
    TextPosition at;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++at.line;
            at.column = 1;
        } else {
            ++at.column;
        }
    }
    return at;
}

}  // namespace engine
