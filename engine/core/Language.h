// The device language. It picks the search path of the Chinese assets and the game's texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Language { English, Chinese, Other };

// A locale name or language tag ("zh_CN.UTF-8", "en-GB", "zh") to a language. Empty, "C" and
// "POSIX" (no locale chosen) count as English; any other unknown language is Other.
[[nodiscard]] Language languageFromLocale(std::string_view locale);

// The override if one is set (the --lang flag, tests), else LC_ALL, else LANG.
[[nodiscard]] Language deviceLanguage();
// std::nullopt drops the override and goes back to the environment.
void setDeviceLanguage(std::optional<Language> language);

// "zh" for Chinese, "en" for everything else (English is the fallback text).
[[nodiscard]] std::string languageCode(Language language);
[[nodiscard]] std::string languageCode();

}  // namespace engine
