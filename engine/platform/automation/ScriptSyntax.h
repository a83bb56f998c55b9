// The small pieces of script syntax: numbers, places and the words of a line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/automation/ScriptCommand.h"

namespace engine {

// A plain decimal number ("12", "-3.5", ".5", "1e3"); nothing else on the text, finite.
[[nodiscard]] std::optional<double> parseNumber(std::string_view text);
// An integer that fits an int ("-12").
[[nodiscard]] std::optional<int> parseInteger(std::string_view text);
// "X,Y", "NAME" or "NAME+DX,DY"; null for an empty text or a stray comma.
[[nodiscard]] std::optional<Place> parsePlace(std::string_view text);

// A line split into words, keeping where each word starts so that a command can take "the rest
// of the line" as written, blanks inside included.
class LineWords {
public:
    explicit LineWords(std::string_view line);
    [[nodiscard]] size_t size() const { return words_.size(); }
    [[nodiscard]] std::string_view operator[](size_t i) const { return words_[i]; }
    [[nodiscard]] const std::vector<std::string_view>& all() const { return words_; }
    // From word i to the end of the line, trailing blanks dropped; "" past the last word.
    [[nodiscard]] std::string restFrom(size_t i) const;
    // Words past the first `count` that are not a trailing "# comment".
    [[nodiscard]] bool hasExtraWords(size_t count) const;

private:
    std::string_view line_;
    std::vector<std::string_view> words_;
};

}  // namespace engine
