// "set save KEY VALUE" and "expect save KEY VALUE|absent" on the settings store.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/automation/CommandRegistry.h"

namespace engine {

enum class SaveValueType { Bool, Int, Float, Text };

// true/false is a bool, an integer that fits an int is an int, another number is a float,
// anything else is text.
[[nodiscard]] SaveValueType saveValueTypeOf(const std::string& text);

// Stores the value with the type its text has and flushes, so the file matches the script.
CommandResult setSaveValue(const std::string& key, const std::string& text);
// Keys the game reads in 64 bits (machine times): `set save` takes any 64-bit whole number for
// them, a time after January 2038 too, though they hold an int while their value fits one.
void setWideSaveKeys(std::vector<std::string> keys);
// Numbers compare by value (so "0.5" matches a float saved as 0.5 whichever way it prints),
// everything else as text.
[[nodiscard]] CommandResult expectSaveValue(const std::string& key, const std::string& expected);

}  // namespace engine
