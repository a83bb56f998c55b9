// Commands the game adds to the script language ("expect window ID", "expect sound ID"...).
// A command is named by its first words (its prefix); the rest of the line is its argument
// text. Built-in commands always win, so a game command cannot change what a built-in means.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a command reports: success, or what it found instead of what the script expected.
struct CommandResult {
    bool ok = true;
    std::string found;
    static CommandResult success() { return {}; }
    static CommandResult failure(std::string found) { return {false, std::move(found)}; }
};

// Runs at the start of a frame, before input and schedules; takes no frame of its own.
using CommandHandler = std::function<CommandResult(const std::string& arguments)>;
// Checks the arguments before the script starts: empty when fine, else the fault.
using CommandChecker = std::function<std::string(const std::string& arguments)>;

class CommandRegistry {
public:
    struct Entry {
        std::vector<std::string> words;
        CommandHandler run;
        CommandChecker check;
    };

    static CommandRegistry& instance();

    // false when the prefix is empty or belongs to a built-in command. Registering a prefix
    // again replaces the earlier handler.
    bool add(const std::string& prefix, CommandHandler run, CommandChecker check = {});
    void remove(const std::string& prefix);
    void clear() { entries_.clear(); }

    // The entry with the longest prefix matching the line's first words, or null.
    [[nodiscard]] const Entry* match(const std::vector<std::string_view>& lineWords) const;

private:
    std::map<std::string, Entry> entries_;  // keyed by the words joined with one space
};

// The line's words, split on blanks.
[[nodiscard]] std::vector<std::string_view> splitWords(std::string_view text);
// True when a line starting with these words is a built-in command.
[[nodiscard]] bool isBuiltInCommand(const std::vector<std::string_view>& words);

}  // namespace engine
