// Script access to the settings store.
#include "engine/platform/automation/SaveCommands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/UserDefault.h"
#include "engine/platform/automation/ScriptSyntax.h"

namespace engine {
namespace {

bool sameNumber(double a, double b) {
    // Floats are stored in single precision: allow for the digits lost there.
    return std::fabs(a - b) <= 1e-5 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// A flag kept as an int (0 or 1) and one kept as a bool read alike: `false` is 0, `true` is 1.
std::optional<std::string> flagAsNumber(const std::string& text) {
    if (text == "true") return "1";
    if (text == "false") return "0";
    return std::nullopt;
}

// A flag kept as an int (0 or 1) takes false and true as well: 0 and 1.
bool setIntFlag(UserDefault& store, const std::string& key, const std::string& text) {
    const std::optional<std::string> flag = flagAsNumber(text);
    const std::optional<std::string> held = store.valueText(key);
    if (!flag || !held || !parseInteger(*held)) return false;
    return store.setValueFromText(key, *flag);
}

bool sameValue(const std::string& found, const std::string& expected) {
    if (found == expected) return true;
    const auto foundFlag = flagAsNumber(found), expectedFlag = flagAsNumber(expected);
    if (foundFlag && !expectedFlag) return *foundFlag == expected;
    if (expectedFlag && !foundFlag) return *expectedFlag == found;
    const auto f = parseNumber(found);
    const auto e = parseNumber(expected);
    return f && e && sameNumber(*f, *e);
}

bool isWholeNumberText(const std::string& text) {
    const size_t digits = text.starts_with('-') ? 1 : 0;
    return text.size() > digits &&
           text.find_first_not_of("0123456789", digits) == std::string::npos;
}

// Empty when stored, else why not.
std::string storeNewValue(UserDefault& store, const std::string& key, const std::string& text) {
    switch (saveValueTypeOf(text)) {
        case SaveValueType::Bool:
            store.setBoolForKey(key, text == "true");
            break;
        case SaveValueType::Int:
            store.setIntegerForKey(key, *parseInteger(text));
            break;
        case SaveValueType::Float: {
            const double number = *parseNumber(text);
            if (isWholeNumberText(text)) return text + " is beyond the int range";
            if (std::fabs(number) > std::numeric_limits<float>::max())
                return text + " is beyond the float range";
            store.setFloatForKey(key, static_cast<float>(number));
            break;
        }
        case SaveValueType::Text:
            store.setStringForKey(key, text);
            break;
    }
    return {};
}

std::vector<std::string>& wideKeys() {
    static std::vector<std::string> keys;
    return keys;
}

}  // namespace

void setWideSaveKeys(std::vector<std::string> keys) {
    wideKeys() = std::move(keys);
}

SaveValueType saveValueTypeOf(const std::string& text) {
    if (text == "true" || text == "false") return SaveValueType::Bool;
    if (parseInteger(text)) return SaveValueType::Int;
    if (parseNumber(text)) return SaveValueType::Float;
    return SaveValueType::Text;
}

// A key that has a value keeps its type; a new one takes the type its text shows. Either way a
// value the type cannot hold is refused rather than stored changed (as a float, as Infinity).
CommandResult setSaveValue(const std::string& key, const std::string& text) {
    UserDefault& store = UserDefault::instance();
    const std::vector<std::string>& wide = wideKeys();
    int64_t whole = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
    if (std::find(wide.begin(), wide.end(), key) != wide.end() && !text.empty() &&
        error == std::errc() && end == text.data() + text.size()) {
        store.setInteger64ForKey(key, whole);  // kept as an int while it fits one
    } else if (store.hasKey(key)) {
        if (!store.setValueFromText(key, text) && !setIntFlag(store, key, text))
            return CommandResult::failure("the type " + key + " holds cannot hold " + text);
    } else if (auto problem = storeNewValue(store, key, text); !problem.empty()) {
        return CommandResult::failure(problem);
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
