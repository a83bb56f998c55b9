// Greedy line breaking over units: a run of spaces, a word, or one CJK character.
#include "engine/render/detail/LineBreaker.h"

namespace engine::detail {
namespace {

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a broken byte).
size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

char32_t codePointAt(const std::string& s, size_t i, size_t length) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    if (length == 1) return byte(0) < 0x80 ? byte(0) : U'\uFFFD';
    char32_t cp = byte(0) & (0xFF >> (length + 1));
    for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (byte(k) & 0x3F);
    return cp;
}

bool isWide(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

enum class Kind { SPACE, WORD, WIDE };

struct Unit {
    std::string text;
    Kind kind;
};

// Characters as byte ranges, so units and over-long words can be cut between them.
std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        size_t n = sequenceLength(static_cast<unsigned char>(s[i]));
        if (i + n > s.size()) n = 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

std::vector<Unit> units(const std::string& paragraph) {
    std::vector<Unit> out;
    for (const std::string& ch : characters(paragraph)) {
        const char32_t cp = codePointAt(ch, 0, ch.size());
        const Kind kind = cp == U' ' || cp == U'\t' ? Kind::SPACE
                          : isWide(cp)              ? Kind::WIDE
                                                    : Kind::WORD;
        if (!out.empty() && kind != Kind::WIDE && out.back().kind == kind) {
            out.back().text += ch;
        } else {
            out.push_back({ch, kind});
        }
    }
    return out;
}

std::string trimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

class Breaker {
public:
    Breaker(float maxWidth, const MeasureText& measure, std::vector<std::string>& lines)
        : maxWidth_(maxWidth), measure_(measure), lines_(lines) {}

    void add(const Unit& unit) {
        if (fits(line_ + unit.text)) {
            line_ += unit.text;
        } else if (unit.kind == Kind::SPACE) {
            finishLine();
        } else {
            if (!trimRight(line_).empty()) finishLine();
            line_.clear();
            addLongWord(unit.text);
        }
    }
    void finishParagraph() {
        lines_.push_back(trimRight(line_));
        line_.clear();
    }

private:
    [[nodiscard]] bool fits(const std::string& text) const {
        return maxWidth_ <= 0 || measure_(trimRight(text)) <= maxWidth_;
    }
    void finishLine() {
        lines_.push_back(trimRight(line_));
        line_.clear();
    }
    void addLongWord(const std::string& word) {
        for (const std::string& ch : characters(word)) {
            if (!line_.empty() && !fits(line_ + ch)) finishLine();
            line_ += ch;
        }
    }

    float maxWidth_;
    const MeasureText& measure_;
    std::vector<std::string>& lines_;
    std::string line_;
};

}  // namespace

std::vector<char32_t> decodeUtf8(const std::string& utf8) {
    std::vector<char32_t> out;
    for (const std::string& ch : characters(utf8)) out.push_back(codePointAt(ch, 0, ch.size()));
    return out;
}

std::vector<std::string> breakLines(const std::string& utf8, float maxWidth,
                                    const MeasureText& measure) {
    std::vector<std::string> lines;
    Breaker breaker(maxWidth, measure, lines);
    size_t start = 0;
    while (true) {
        const size_t newline = utf8.find('\n', start);
        const std::string paragraph = utf8.substr(start, newline - start);
        for (const Unit& unit : units(paragraph)) breaker.add(unit);
        breaker.finishParagraph();
        if (newline == std::string::npos) break;
        start = newline + 1;
    }
    return lines;
}

}  // namespace engine::detail
