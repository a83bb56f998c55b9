// What the engine needs on an Android device before the game starts: files from the APK's
// assets and the app's own data folder, log lines in logcat, and the phone's language.
// Built only by the NDK (android/app/jni/CMakeLists.txt); the desktop never compiles it.
#pragma once

namespace engine {

// Call once on SDL's game thread (from SDL_main), after the launch options are applied and
// before anything opens a file. takeDeviceLanguage is false when a --lang flag already chose.
void installAndroidServices(bool takeDeviceLanguage);

}  // namespace engine
