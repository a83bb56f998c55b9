// Reads the device language from an override or the locale environment.
#include "engine/core/Language.h"

#include <cstdlib>

namespace engine {
namespace {

std::optional<Language>& languageOverride() {
    static std::optional<Language> language;
    return language;
}

std::string_view environmentLocale() {
    // LC_ALL wins over LANG, as it does for every other program.
    for (const char* name : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

}  // namespace

Language languageFromLocale(std::string_view locale) {
    if (locale.empty() || locale == "C" || locale == "POSIX") return Language::English;
    if (locale.starts_with("C.") || locale.starts_with("en")) return Language::English;
    if (locale.starts_with("zh")) return Language::Chinese;
    return Language::Other;
}

Language deviceLanguage() {
    if (const auto& language = languageOverride()) return *language;
    return languageFromLocale(environmentLocale());
}

void setDeviceLanguage(std::optional<Language> language) {
    languageOverride() = language;
}

std::string languageCode(Language language) {
    return language == Language::Chinese ? "zh" : "en";
}

std::string languageCode() {
    return languageCode(deviceLanguage());
}

}  // namespace engine
