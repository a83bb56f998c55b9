// The script grammar: one command per line; '#' starts a comment, at the start of a line or
// after a blank (a '#' inside a word, "Cafe#2", is part of it).
#include "engine/platform/automation/ScriptParser.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/platform/automation/ScriptSyntax.h"

namespace engine {
namespace {

// Each returns the fault, or "" when the command is complete.
using Problem = std::string;

// A trailing "# comment" is not counted as extra: "wait 2 # pause" passes for count 2, because the
// word at index 2 starts with '#'. "wait 2 3" fails, and so does "wait # pause", where '#' takes
// the place of the number and "pause" is left over.
Problem needWords(const LineWords& w, size_t count, const char* usage) {
    if (w.size() < count || w.hasExtraWords(count)) return std::string("usage: ") + usage;
    return {};
}

// On a fault the seconds are left untouched. Zero is accepted; infinities and NaN are already
// refused by parseNumber, so only the sign is checked here.
Problem takeSeconds(std::string_view word, double& seconds) {
    const auto value = parseNumber(word);
    if (!value || *value < 0) return "not a number of seconds: " + std::string(word);
    seconds = *value;
    return {};
}

// Appends to c.places, so the order of the calls is the order of the places: for a drag the start
// comes first, then the end.
Problem takePlace(std::string_view word, ScriptCommand& c) {
    auto place = parsePlace(word);
    if (!place) return "not a place (X,Y, NAME or NAME+DX,DY): " + std::string(word);
    c.places.push_back(*place);
    return {};
}

Problem parseWait(const LineWords& w, ScriptCommand& c) {
    if (auto p = needWords(w, 2, "wait SECONDS"); !p.empty()) return p;
    return takeSeconds(w[1], c.seconds);
}

Problem parseClock(const LineWords& w, ScriptCommand& c) {
    // The '+' is part of the syntax and is cut off before the number is read, since parseNumber
    // refuses a leading '+'. "clock +60" therefore gives 60, while "clock 60" and "clock ++60" are
    // both faults.
    if (auto p = needWords(w, 2, "clock +SECONDS"); !p.empty()) return p;
    if (!w[1].starts_with('+')) return "usage: clock +SECONDS";
    if (auto p = takeSeconds(w[1].substr(1), c.seconds); !p.empty()) return p;
    // This bounds the size of a single step. It runs after takeSeconds, so c.seconds is already
    // known to be finite and not negative.
    if (c.seconds > Clock::kLatest) return "clock +SECONDS moves at most 253402300799 seconds";
    return {};
}

// Shared by the commands made of places with or without a closing time. The word total includes
// the verb: "drag P1 P2 SECONDS" needs 1 + 2 + 1 = 4 words, with places at 1 and 2 and the seconds
// at count + 1 = 3. The count is checked first, so the indexing below stays in range.
Problem parsePlaces(const LineWords& w, ScriptCommand& c, size_t count, bool withSeconds,
                    const char* usage) {
    if (auto p = needWords(w, 1 + count + (withSeconds ? 1 : 0), usage); !p.empty()) return p;
    for (size_t i = 1; i <= count; ++i) {
        if (auto p = takePlace(w[i], c); !p.empty()) return p;
    }
    return withSeconds ? takeSeconds(w[count + 1], c.seconds) : Problem{};
}

// The name is taken as one plain word and not run through parsePlace, so a '+' or ',' in it has no
// special meaning here.
Problem parseRub(const LineWords& w, ScriptCommand& c) {
    if (auto p = needWords(w, 3, "rub NAME SECONDS"); !p.empty()) return p;
    c.name = std::string(w[1]);
    return takeSeconds(w[2], c.seconds);
}

// The key's name is compared exactly, so "key Back" is refused with the word shown in the report.
Problem parseKey(const LineWords& w, ScriptCommand& c) {
    if (auto p = needWords(w, 2, "key back"); !p.empty()) return p;
    if (w[1] != "back") return "unknown key (only back): " + std::string(w[1]);
    c.kind = CommandKind::KeyBack;
    return {};
}

// The path runs to the end of the line and may hold blanks. For the same reason a trailing comment
// is not allowed: "shot a.png # first" no longer ends in ".png" and gets the usage message. The
// minimum of 5 characters demands at least one before the 4 of ".png".
Problem parseShot(const LineWords& w, ScriptCommand& c) {
    c.value = w.restFrom(1);
    if (c.value.size() < 5 || !c.value.ends_with(".png")) return "usage: shot FILE.png";
    return {};
}

// "set save KEY VALUE" and "expect save KEY VALUE": the value is the rest of the line.
Problem parseSave(const LineWords& w, ScriptCommand& c, const char* usage) {
    // Both forms have two words before the key, so the key is word 2 and the value starts at word
    // 3. Extra words are not a fault, since they belong to the value: "set save title Big Fish"
    // stores "Big Fish".
    if (w.size() < 4) return std::string("usage: ") + usage;
    c.name = std::string(w[2]);
    c.value = w.restFrom(3);
    return {};
}

// Used for both visible and hidden; the caller has already set the kind, and only the usage text
// differs.
Problem parseExpectNode(const LineWords& w, ScriptCommand& c, const char* usage) {
    if (auto p = needWords(w, 3, usage); !p.empty()) return p;
    c.name = std::string(w[2]);
    return {};
}

// Three words are enough. With no text after the name, restFrom(3) returns "", so the line expects
// an empty text instead of being a fault.
Problem parseExpectText(const LineWords& w, ScriptCommand& c) {
    if (w.size() < 3) return "usage: expect text NAME TEXT";
    c.name = std::string(w[2]);
    c.value = w.restFrom(3);
    return {};
}

// Reads w[1] without a size check, so it relies on isBuiltInCommand having let through only
// "expect" lines that have a second word. A second word other than save, visible or hidden is
// handled as text, so a new expectation needs its own branch above that fallback.
Problem parseExpect(const LineWords& w, ScriptCommand& c) {
    const std::string_view what = w[1];
    if (what == "save") {
        c.kind = CommandKind::ExpectSave;
        return parseSave(w, c, "expect save KEY VALUE|absent");
    }
    if (what == "visible") {
        c.kind = CommandKind::ExpectVisible;
        return parseExpectNode(w, c, "expect visible NAME");
    }
    if (what == "hidden") {
        c.kind = CommandKind::ExpectHidden;
        return parseExpectNode(w, c, "expect hidden NAME");
    }
    c.kind = CommandKind::ExpectText;
    return parseExpectText(w, c);
}

// Looks only at the first word, and a word not in the table counts as "expect". That holds only
// for lines that isBuiltInCommand has accepted; a new built-in verb has to be added here too, or
// it would be parsed as an expectation.
CommandKind kindOf(const LineWords& w) {
    static const std::pair<std::string_view, CommandKind> kVerbs[] = {
        {"wait", CommandKind::Wait}, {"clock", CommandKind::Clock}, {"down", CommandKind::Down},
        {"move", CommandKind::Move}, {"rub", CommandKind::Rub},     {"up", CommandKind::Up},
        {"tap", CommandKind::Tap},   {"drag", CommandKind::Drag},   {"key", CommandKind::KeyBack},
        {"shot", CommandKind::Shot}, {"tree", CommandKind::Tree},   {"set", CommandKind::SetSave}};
    for (const auto& [verb, kind] : kVerbs) {
        if (w[0] == verb) return kind;
    }
    return CommandKind::ExpectText;  // refined by parseExpect
}

// A plain dispatch on the command's kind.
Problem parseBuiltIn(const LineWords& w, ScriptCommand& c) {
    // Set before the dispatch so that parseExpect can replace the provisional ExpectText with the
    // exact expectation.
    c.kind = kindOf(w);
    switch (c.kind) {
        case CommandKind::Wait:
            return parseWait(w, c);
        case CommandKind::Clock:
            return parseClock(w, c);
        case CommandKind::Down:
            return parsePlaces(w, c, 1, false, "down P");
        case CommandKind::Move:
            return parsePlaces(w, c, 1, true, "move P SECONDS");
        case CommandKind::Rub:
            return parseRub(w, c);
        case CommandKind::Up:
            return needWords(w, 1, "up");
        case CommandKind::Tap:
            return parsePlaces(w, c, 1, false, "tap P");
        case CommandKind::Drag:
            return parsePlaces(w, c, 2, true, "drag P1 P2 SECONDS");
        case CommandKind::KeyBack:
            return parseKey(w, c);
        case CommandKind::Shot:
            return parseShot(w, c);
        case CommandKind::Tree:
            return needWords(w, 1, "tree");
        case CommandKind::SetSave:
            return parseSave(w, c, "set save KEY VALUE");
        default:
            return parseExpect(w, c);
    }
}

// Handles lines that are not built in. The registry is consulted while parsing, so a command
// registered after the script was checked is reported as unknown.
Problem parseRegistered(const LineWords& w, ScriptCommand& c, const CommandRegistry& registry) {
    const CommandRegistry::Entry* entry = registry.match(w.all());
    if (!entry) return "unknown command: " + std::string(w[0]);
    c.kind = CommandKind::Registered;
    // The prefix is rebuilt from the entry's own words with single blanks between them, so it
    // comes out the same however the script spaced them.
    for (const std::string& word : entry->words) {
        if (!c.prefix.empty()) c.prefix += ' ';
        c.prefix += word;
    }
    // The arguments start right after the prefix words and keep their inner blanks. The optional
    // checker sees exactly the string stored in the command; without a checker, whatever follows
    // the prefix is accepted.
    c.value = w.restFrom(entry->words.size());
    return entry->check ? entry->check(c.value) : Problem{};
}

// Returns a view into the caller's text and copies nothing, so the result lives only as long as
// that text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // '\r' is dropped at the end only: parseScript splits at '\n', which leaves the '\r' of a CRLF
    // line ending behind.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// A '#' after a blank starts a comment, on any line; one inside a word ("Cafe#2") is text.
std::string_view withoutComment(std::string_view text) {
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '#' && (text[i - 1] == ' ' || text[i - 1] == '\t'))
            return trim(text.substr(0, i));
    }
    return text;
}

}  // namespace

LineParse parseScriptLine(int lineNumber, std::string_view line, const CommandRegistry& registry) {
    const std::string_view text = trim(line);
    if (text.empty() || text.front() == '#') return {};
    const LineWords words(withoutComment(text));
    ScriptCommand c;
    c.line = lineNumber;
    c.text = std::string(text);
    const Problem problem = isBuiltInCommand(words.all()) ? parseBuiltIn(words, c)
                                                          : parseRegistered(words, c, registry);
    if (!problem.empty()) return {std::nullopt, ScriptError{lineNumber, c.text, problem}};
    return {std::move(c), std::nullopt};
}

ScriptParse parseScript(std::string_view text, const CommandRegistry& registry) {
    ScriptParse result;
    // A script saved by an editor that marks UTF-8 files: the mark is no part of the first line.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int number = 0;
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        LineParse parsed = parseScriptLine(++number, text.substr(begin, end - begin), registry);
        if (parsed.command) result.commands.push_back(std::move(*parsed.command));
        if (parsed.error) result.errors.push_back(std::move(*parsed.error));
        begin = end + 1;
    }
    return result;
}

}  // namespace engine
