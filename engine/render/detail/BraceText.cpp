// Brace notation: the numbers are read in order and must be exactly as many as the shape needs.
#include "engine/render/detail/BraceText.h"

#include <cstdlib>
#include <vector>

namespace engine::detail {
namespace {

// Turns brace notation into points, sizes and rectangles. One scanner treats braces, commas,
// spaces and tabs alike as separators and collects what strtof reads; the three parsers ask it for
// two or four numbers and pass them on in reading order, so "{{1,2},{3,4}}" reaches Rect as 1, 2,
// 3, 4.
std::optional<std::vector<float>> numbers(const std::string& text, size_t wanted) {
    std::vector<float> found;
    const char* p = text.c_str();
    while (*p) {
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
            ++p;
            continue;
        }
        char* end = nullptr;
        const float value = std::strtof(p, &end);
        // strtof leaves end at p when no number starts here. Without this exit the loop would
        // never get past that character.
        if (end == p) return std::nullopt;
        found.push_back(value);
        p = end;
    }
    if (found.size() != wanted) return std::nullopt;
    return found;
}

}  // namespace

std::optional<Vec2> parseBracePoint(const std::string& text) {
    const auto n = numbers(text, 2);
    if (!n) return std::nullopt;
    return Vec2((*n)[0], (*n)[1]);
}

std::optional<Size> parseBraceSize(const std::string& text) {
    const auto n = numbers(text, 2);
    if (!n) return std::nullopt;
    return Size((*n)[0], (*n)[1]);
}

std::optional<Rect> parseBraceRect(const std::string& text) {
    const auto n = numbers(text, 4);
    if (!n) return std::nullopt;
    return Rect((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
}

}  // namespace engine::detail
