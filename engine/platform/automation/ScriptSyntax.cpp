// Numbers, places and words of script lines.
#include "engine/platform/automation/ScriptSyntax.h"

#include <charconv>
#include <cmath>

#include "engine/platform/automation/CommandRegistry.h"

namespace engine {
namespace {

// "X,Y" with both halves numbers.
std::optional<Vec2> parsePair(std::string_view text) {
    // Splits at the first comma. A second one ends up in the Y half, where parseNumber refuses it,
    // so "1,2,3" is not a pair.
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = parseNumber(text.substr(0, comma));
    const auto y = parseNumber(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Vec2{static_cast<float>(*x), static_cast<float>(*y)};
}

// "X,Y" or "X,Ypt": the point and whether it is in design points.
std::optional<std::pair<Vec2, bool>> parsePoint(std::string_view text) {
    // The suffix stands once, at the end, and covers both numbers: "10,20pt" is a design point,
    // whereas "10pt,20pt" fails on its X half.
    const bool points = text.ends_with("pt");
    if (points) text.remove_suffix(2);
    const auto pair = parsePair(text);
    if (!pair) return std::nullopt;
    return std::pair{*pair, points};
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    double value = 0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale, so the decimal separator is always '.'. It also accepts "inf"
    // and "nan", hence the isfinite test, and stops quietly at the first foreign character, hence
    // the comparison of ptr with end: "12x" is refused.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A value too large for an int gives an error code and so null, not a clipped number. A leading
// '+' is refused, as from_chars does not take one.
std::optional<int> parseInteger(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The forms are tried from the strictest to the loosest: a point, a name with an offset, then a
// bare name. "a+b+3,4" is the node "a+b" moved by 3,4, and "a+b" is just a name.
std::optional<Place> parsePlace(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (auto point = parsePoint(text)) return Place{std::nullopt, point->first, point->second};
    // Names may hold '+' themselves: only the last '+' followed by a pair is an offset.
    const size_t plus = text.rfind('+');
    // A '+' at the very start would leave an empty name, so "+3,4" is not an offset; its comma
    // makes it fail below.
    if (plus != std::string_view::npos && plus > 0) {
        if (auto offset = parsePoint(text.substr(plus + 1))) {
            return Place{std::string(text.substr(0, plus)), offset->first, offset->second};
        }
    }
    // Catches mistyped points: "10,2o" would otherwise pass as a node name and only fail once the
    // script was running.
    if (text.find(',') != std::string_view::npos) return std::nullopt;
    return Place{std::string(text), {}};
}

// Stores views only, so the line's characters must outlive this object.
LineWords::LineWords(std::string_view line) : line_(line), words_(splitWords(line)) {}

std::string LineWords::restFrom(size_t i) const {
    if (i >= words_.size()) return {};
    // The offset comes from subtracting pointers, which is valid only because the words are views
    // into line_ itself. Words that were copies would break this.
    const size_t start = static_cast<size_t>(words_[i].data() - line_.data());
    std::string_view rest = line_.substr(start);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) {
        rest.remove_suffix(1);
    }
    return std::string(rest);
}

// Only the first word after the count is looked at; once it starts with '#', the words behind it
// belong to the comment.
bool LineWords::hasExtraWords(size_t count) const {
    return words_.size() > count && !words_[count].starts_with('#');
}

}  // namespace engine
