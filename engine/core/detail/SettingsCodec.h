// Internal to the settings store: its typed values and the JSON file they are saved in.
// The file keeps each value's type so a reload gives back exactly what was set.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::detail {

// Whole numbers are ints while they fit one, so a file keeps the "int" entries that every
// earlier version of the game reads; only values beyond int (times after January 2038) are
// int64_t, saved as "int64". `narrowest` keeps to that rule.
using SettingValue = std::variant<bool, int, float, double, std::string, int64_t>;
using SettingMap = std::map<std::string, SettingValue>;

// One saved copy. The generation grows with every save, so of two copies that both read
// cleanly the newer one is known.
struct SettingsSnapshot {
    uint64_t generation = 0;
    SettingMap values;
    // Keys whose entries were present but could not be read (decoding only).
    std::vector<std::string> damagedKeys;
};

struct DecodedSettings {
    std::optional<SettingsSnapshot> snapshot;  // empty when the file cannot be used at all
    std::string error;                         // why, when it cannot
};

// Always valid UTF-8 JSON: invalid bytes in keys and texts are written as U+FFFD, and read as
// U+FFFD from files written before that.
[[nodiscard]] std::string encodeSettings(const SettingsSnapshot& snapshot);
// Never recurses over the document, so any nesting depth is safe. Entries of a readable file
// that are malformed are left out, with a log line, and listed as damaged; the rest is kept.
[[nodiscard]] DecodedSettings decodeSettings(std::string_view json);

[[nodiscard]] SettingValue narrowest(SettingValue value);

// "true"/"false", numbers in their shortest exact form, strings as they are.
[[nodiscard]] std::string settingText(const SettingValue& value);
// Reads text as a value of the same type as `like`; empty when the text does not fit it.
[[nodiscard]] std::optional<SettingValue> settingFromText(const SettingValue& like,
                                                          std::string_view text);
// For a key with no value yet: a bool, then an int, then a double, else a string.
[[nodiscard]] SettingValue inferSettingFromText(std::string_view text);

}  // namespace engine::detail
