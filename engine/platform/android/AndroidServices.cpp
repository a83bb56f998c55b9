// The Android side of FileUtils, Log and Language, each set from what SDL's Android port
// offers. Every call here is main-thread set-up that the desktop makes from the command line
// and the environment instead.
#include "engine/platform/android/AndroidServices.h"

#include <SDL.h>
#include <android/log.h>

#include <memory>
#include <string>

#include "engine/core/FileUtils.h"
#include "engine/core/Language.h"
#include "engine/core/Log.h"
#include "engine/platform/RWopsFileSource.h"

namespace engine {
namespace {

constexpr const char* kLogTag = "snack";

// Android drops what a native library writes to stderr.
void logToLogcat() {
    setLogSink([](const std::string& line) {
        __android_log_print(ANDROID_LOG_INFO, kLogTag, "%s", line.c_str());
    });
}

// Android leaves LC_ALL and LANG unset. SDL answers from the activity's configuration ("zh"
// with the country apart); English, as on a desktop without a locale, when it cannot tell.
Language preferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) {
        log("Android: no preferred locale (%s), English is used", SDL_GetError());
        return Language::English;
    }
    const char* first = locales[0].language;
    const Language language = first != nullptr ? languageFromLocale(first) : Language::English;
    SDL_free(locales);
    return language;
}

// The resources are assets inside the APK, named "res/..." and "res_cn/...": the root "" puts
// nothing in front of the search paths the game adds, and SDL_RWFromFile opens such relative
// names from the assets. Saved state goes to the app's private files folder.
void useDeviceFiles() {
    FileUtils& files = FileUtils::instance();
    files.setResourceRoot("");
    files.setFileSource(std::make_unique<RWopsFileSource>());
    if (const char* internal = SDL_AndroidGetInternalStoragePath()) {
        files.setWritablePath(internal);
    } else {
        log("Android: no internal storage path (%s), saving will fail", SDL_GetError());
    }
}

}  // namespace

void installAndroidServices(bool takeDeviceLanguage) {
    logToLogcat();  // first, so that what the rest reports reaches logcat
    // Reading the locale can make SDL rebuild its asset manager: done before any asset is open.
    if (takeDeviceLanguage) setDeviceLanguage(preferredLanguage());
    useDeviceFiles();
}

}  // namespace engine
