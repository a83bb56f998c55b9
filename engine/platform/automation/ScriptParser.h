// Turns script text into commands, checking every line first: a typo near the end of a long
// script is reported before the first frame runs instead of after a minute of play.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/platform/automation/CommandRegistry.h"
#include "engine/platform/automation/ScriptCommand.h"

namespace engine {

// Neither set for a blank or comment line.
struct LineParse {
    std::optional<ScriptCommand> command;
    std::optional<ScriptError> error;
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    std::vector<ScriptError> errors;  // every bad line, in order
};

[[nodiscard]] LineParse parseScriptLine(int lineNumber, std::string_view line,
                                        const CommandRegistry& registry);
[[nodiscard]] ScriptParse parseScript(std::string_view text, const CommandRegistry& registry);

}  // namespace engine
