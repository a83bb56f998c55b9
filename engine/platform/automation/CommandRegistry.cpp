// The table of game-supplied script commands.
#include "engine/platform/automation/CommandRegistry.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// These verbs are built in on their first word alone. "set" and "expect" are left out because
// their second word decides, which isBuiltInCommand checks separately.
constexpr std::array<std::string_view, 11> kBuiltInVerbs = {
    "wait", "clock", "down", "move", "rub", "up", "tap", "drag", "key", "shot", "tree"};
constexpr std::array<std::string_view, 4> kBuiltInExpectations = {"save", "visible", "hidden",
                                                                  "text"};

std::string joinWords(const std::vector<std::string_view>& words) {
    std::string joined;
    for (std::string_view w : words) {
        if (!joined.empty()) joined += ' ';
        joined += w;
    }
    return joined;
}

}  // namespace

// The returned words are views into text, so the characters behind it must outlive them.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        // Blanks at the end of the text leave start equal to i, and this test keeps them from
        // adding an empty word.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

bool isBuiltInCommand(const std::vector<std::string_view>& words) {
    if (words.empty()) return false;
    const auto has = [](const auto& table, std::string_view w) {
        return std::find(table.begin(), table.end(), w) != table.end();
    };
    if (has(kBuiltInVerbs, words[0])) return true;
    if (words.size() < 2) return false;
    // Only "set save" is taken here, and "expect" only with a word from the table, so a game may
    // add "expect window" but not "expect text".
    if (words[0] == "set") return words[1] == "save";
    return words[0] == "expect" && has(kBuiltInExpectations, words[1]);
}

CommandRegistry& CommandRegistry::instance() {
    static CommandRegistry registry;
    return registry;
}

bool CommandRegistry::add(const std::string& prefix, CommandHandler run, CommandChecker check) {
    const std::vector<std::string_view> words = splitWords(prefix);
    if (words.empty() || !run || isBuiltInCommand(words)) return false;
    // The words are copied into strings the entry owns, since the views end with the caller's
    // prefix.
    Entry entry{{words.begin(), words.end()}, std::move(run), std::move(check)};
    entries_.insert_or_assign(joinWords(words), std::move(entry));
    return true;
}

void CommandRegistry::remove(const std::string& prefix) {
    entries_.erase(joinWords(splitWords(prefix)));
}

// The pointer leads into the map, so it must not be used once that entry is removed or the
// registry cleared.
const CommandRegistry::Entry* CommandRegistry::match(
    const std::vector<std::string_view>& lineWords) const {
    const Entry* best = nullptr;
    for (const auto& [key, entry] : entries_) {
        if (entry.words.size() > lineWords.size()) continue;
        if (best && best->words.size() >= entry.words.size()) continue;
        // The size test above keeps this comparison from running past the end of lineWords.
        if (std::equal(entry.words.begin(), entry.words.end(), lineWords.begin())) best = &entry;
    }
    return best;
}

}  // namespace engine
