// Greedy line breaking over units: a run of spaces, a word, or one CJK character, with the
// punctuation and brackets that may not be parted from it.
#include "engine/render/detail/LineBreaker.h"

#include "engine/core/Utf8.h"

namespace engine::detail {
namespace {

// Breaks text into lines in two stages. Each paragraph between newlines is first cut into units
// that should stay whole, and then a breaker adds the units to the current line while they fit,
// ending the line when one does not. Widths come from the caller's measure function, and blanks at
// the end of a line are neither measured nor kept.
bool isWide(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

enum class Kind { SPACE, WORD, WIDE };

struct Unit {
    std::string text;
    Kind kind;
};

// Chinese (and Japanese) line-breaking rules: closing punctuation never starts a line and an
// opening bracket never ends one, so each is kept with the character beside it.
bool noLineStart(char32_t cp) {
    static const std::u32string kClosing =
        U"\uFF0C\u3002\u3001\uFF1B\uFF1A\uFF01\uFF1F\uFF09\u300B\u300D\u300F\u3011\u3015\u3009"
        U"\u201D\u2019\u2026\u2014\u00B7\uFF5E\uFF05\u3009\uFF3D\uFF5D,.;:!?)]}%";
    return kClosing.find(cp) != std::u32string::npos;
}

bool noLineEnd(char32_t cp) {
    static const std::u32string kOpening =
        U"\uFF08\u300A\u300C\u300E\u3010\u3014\u3008\u201C\u2018\uFF3B\uFF5B\uFFE5([{$";
    return kOpening.find(cp) != std::u32string::npos;
}

std::vector<Unit> units(const std::string& paragraph) {
    std::vector<Unit> out;
    bool glueNext = false;  // the last character may not end a line
    for (const std::string& ch : utf8::characters(paragraph)) {
        const char32_t cp = utf8::codePoint(ch);
        const Kind kind = cp == U' ' || cp == U'\t' ? Kind::SPACE
                          : isWide(cp)              ? Kind::WIDE
                                                    : Kind::WORD;
        // Gluing works across kinds: in "好，" the comma joins the character before it, and after
        // "（" the next character joins the bracket. A space on either side prevents it.
        const bool glued = !out.empty() && kind != Kind::SPACE && out.back().kind != Kind::SPACE &&
                           (glueNext || noLineStart(cp));
        // Otherwise equal neighbours merge, except wide characters, which stay separate so that a
        // line can break between them. A unit keeps the kind of its first character.
        if (glued || (!out.empty() && kind != Kind::WIDE && out.back().kind == kind)) {
            out.back().text += ch;
        } else {
            out.push_back({ch, kind});
        }
        glueNext = kind != Kind::SPACE && noLineEnd(cp);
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
            // A line of blanks alone is discarded instead of becoming an empty line.
            if (!trimRight(line_).empty()) finishLine();
            line_.clear();
            // A word that fits on a fresh line passes through unsplit. With a limit of 5 and one
            // unit per character, "ab cde" measures 6, so "ab" is finished and "cde" starts the
            // next line.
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
        for (const std::string& ch : utf8::characters(word)) {
            // An empty line takes its first character even when that is too wide, so no empty line
            // is produced for it.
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

std::vector<char32_t> decodeUtf8(const std::string& text) {
    return utf8::decode(text);
}

std::vector<std::string> breakLines(const std::string& utf8, float maxWidth,
                                    const MeasureText& measure) {
    std::vector<std::string> lines;
    Breaker breaker(maxWidth, measure, lines);
    size_t start = 0;
    while (true) {
        const size_t newline = utf8.find('\n', start);
        // On the last paragraph newline is npos, and substr cuts the oversized count at the end of
        // the text.
        const std::string paragraph = utf8.substr(start, newline - start);
        for (const Unit& unit : units(paragraph)) breaker.add(unit);
        // Runs for empty paragraphs too: "" gives one empty line, "a\n" gives "a" and "".
        breaker.finishParagraph();
        if (newline == std::string::npos) break;
        start = newline + 1;
    }
    return lines;
}

}  // namespace engine::detail
