// The Android host: the static methods of the Java host activity, called over JNI by their
// exact names and signatures. A class or method that cannot be found makes the call do nothing
// (queries answer false or ""); an exception thrown by the host is cleared and logged.
// The host-to-game callbacks are exported in JniCallbacks.cpp.
#pragma once

#include <jni.h>

#include <string>

#include "bridge/HostActivity.h"

namespace snack {

// The host activity class, as JNI names it; the exported callbacks carry the same name.
inline constexpr const char* kHostActivityClass = "com/quill/snackcafe/AppActivity";

class JniHost final : public HostActivity {
public:
    // Create it on the game's main thread: the class is looked up (and kept) there, where the
    // application's class loader is in reach. Calls attach their thread to the VM if needed.
    explicit JniHost(JavaVM* vm, const char* className = kHostActivityClass);
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    void showInspiration(const std::string& posId) override;
    void showBanner(const std::string& posId) override;
    void showInterstitial(const std::string& posId) override;
    void showTital(const std::string& posId) override;
    void closeAd(int adType) override;
    bool isHaveInspiration(const std::string& posId) override;
    void ExitAD() override;
    void share() override;
    void sendEmail(const std::string& path) override;
    std::string getCaptureImgPath() override;
    void flushCameraEnviroment(const std::string& path) override;
    void comment() override;
    bool isShowRateEntery() override;
    bool isShowAbout() override;
    void showPrivacyPolicy() override;

private:
    struct Method {
        JNIEnv* env = nullptr;
        jclass hostClass = nullptr;
        jmethodID id = nullptr;
        explicit operator bool() const { return id != nullptr; }
    };

    [[nodiscard]] JNIEnv* env() const;
    [[nodiscard]] jclass hostClass(JNIEnv* env);
    [[nodiscard]] Method find(const char* name, const char* signature);
    // Clears what the host threw; true when it threw.
    bool cleared(JNIEnv* env, const char* name) const;

    void callVoid(const char* name);
    void callWithText(const char* name, const std::string& text);
    [[nodiscard]] bool callBool(const char* name);

    JavaVM* vm_;
    std::string className_;
    jclass hostClass_ = nullptr;  // global reference
};

}  // namespace snack
