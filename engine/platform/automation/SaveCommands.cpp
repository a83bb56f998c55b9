// Script access to the settings store.
#include "engine/platform/automation/SaveCommands.h"

#include <algorithm>
#include <cmath>

#include "engine/core/UserDefault.h"
#include "engine/platform/automation/ScriptSyntax.h"

namespace engine {
namespace {

bool sameNumber(double a, double b) {
    // Floats are stored in single precision: allow for the digits lost there.
    return std::fabs(a - b) <= 1e-5 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

bool sameValue(const std::string& found, const std::string& expected) {
    if (found == expected) return true;
    const auto f = parseNumber(found);
    const auto e = parseNumber(expected);
    return f && e && sameNumber(*f, *e);
}

}  // namespace

SaveValueType saveValueTypeOf(const std::string& text) {
    if (text == "true" || text == "false") return SaveValueType::Bool;
    if (parseInteger(text)) return SaveValueType::Int;
    if (parseNumber(text)) return SaveValueType::Float;
    return SaveValueType::Text;
}

CommandResult setSaveValue(const std::string& key, const std::string& text) {
    UserDefault& store = UserDefault::instance();
    switch (saveValueTypeOf(text)) {
        case SaveValueType::Bool:
            store.setBoolForKey(key, text == "true");
            break;
        case SaveValueType::Int:
            store.setIntegerForKey(key, *parseInteger(text));
            break;
        case SaveValueType::Float:
            store.setFloatForKey(key, static_cast<float>(*parseNumber(text)));
            break;
        case SaveValueType::Text:
            store.setStringForKey(key, text);
            break;
    }
    if (!store.flush()) return CommandResult::failure("the settings file could not be written");
    return CommandResult::success();
}

CommandResult expectSaveValue(const std::string& key, const std::string& expected) {
    const std::optional<std::string> found = UserDefault::instance().valueText(key);
    if (!found) {
        if (expected == "absent") return CommandResult::success();
        return CommandResult::failure("absent");
    }
    if (expected != "absent" && sameValue(*found, expected)) return CommandResult::success();
    return CommandResult::failure(*found);
}

}  // namespace engine
