/*
 * Checks how the device language is worked out from locale names, from the environment and from an
 * explicit override. The override comes first, then LC_ALL, then LANG, and the language found is
 * turned into a two-letter code. Environment and override are process-wide, so ScopedEnv restores
 * the variables and the tests clear the override themselves.
 */
#include "engine/core/Language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::Language;

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The value is copied because the pointer from getenv may become invalid once the variable
        // is changed.
        if (const char* old = std::getenv(name)) old_ = old;
        set(value);
    }
    // A variable that was unset before is unset again, not left as an empty string.
    ~ScopedEnv() { set(old_ ? old_->c_str() : nullptr); }
    // A copy would restore the old value a second time, possibly over a later change.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void set(const char* value) {
        if (value != nullptr) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
    }

    // Only the pointer is kept, so the name must outlive the guard; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Language, LocaleNames) {
    struct Case {
        const char* locale;
        Language language;
    };
    // No locale at all, "C" and "POSIX" count as English, while a real but unsupported language is
    // Other. A lone "z" is not enough for Chinese.
    const Case cases[] = {
        {"zh_CN.UTF-8", Language::Chinese},
        {"zh_TW", Language::Chinese},
        {"zh", Language::Chinese},
        {"en_US.UTF-8", Language::English},
        {"en", Language::English},
        {"", Language::English},
        {"C", Language::English},
        {"C.UTF-8", Language::English},
        {"POSIX", Language::English},
        {"fr_FR.UTF-8", Language::Other},
        {"de", Language::Other},
        {"z", Language::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::languageFromLocale(c.locale), c.language) << c.locale;
}

TEST(Language, LcAllWinsOverLang) {
    // An override still in force would hide the environment from this test.
    engine::setDeviceLanguage(std::nullopt);
    ScopedEnv lang("LANG", "en_US.UTF-8");
    {
        ScopedEnv all("LC_ALL", "zh_CN.UTF-8");
        EXPECT_EQ(engine::deviceLanguage(), Language::Chinese);
        EXPECT_EQ(engine::languageCode(), "zh");
    }
    ScopedEnv noAll("LC_ALL", nullptr);
    EXPECT_EQ(engine::deviceLanguage(), Language::English);
    // This guard saves "en_US.UTF-8" as its old value. Guards are destroyed in reverse order, so
    // the outer one puts back the original LANG last.
    ScopedEnv french("LANG", "fr_FR");
    EXPECT_EQ(engine::deviceLanguage(), Language::Other);
    EXPECT_EQ(engine::languageCode(), "en");
}

TEST(Language, OverrideWinsUntilCleared) {
    ScopedEnv all("LC_ALL", "zh_CN.UTF-8");
    engine::setDeviceLanguage(Language::English);
    EXPECT_EQ(engine::deviceLanguage(), Language::English);
    engine::setDeviceLanguage(std::nullopt);
    EXPECT_EQ(engine::deviceLanguage(), Language::Chinese);
}

TEST(Language, Codes) {
    EXPECT_EQ(engine::languageCode(Language::English), "en");
    EXPECT_EQ(engine::languageCode(Language::Chinese), "zh");
    EXPECT_EQ(engine::languageCode(Language::Other), "en");
}

}  // namespace
