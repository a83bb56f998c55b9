// A host for tests and scripts: answers from a script, and a record of every call made to it as
// the host method's name and its argument written as text ("" when it takes none).
// Automation's "expect host METHOD" reads the calls made since its previous check.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bridge/HostActivity.h"

namespace snack {

struct HostCall {
    std::string method;
    std::string argument;
    bool operator==(const HostCall&) const = default;
};

class RecordingHost final : public HostActivity {
public:
    // Scripted answers by host method name; unscripted queries answer false or "".
    void answer(const std::string& method, bool value) { bools_[method] = value; }
    void answer(const std::string& method, std::string value) { texts_[method] = std::move(value); }
    void answer(const std::string& method, const char* value) {
        answer(method, std::string(value));
    }

    [[nodiscard]] const std::vector<HostCall>& calls() const { return calls_; }
    // The calls made since the previous take (or since the start); moves the check mark.
    [[nodiscard]] std::vector<HostCall> takeNewCalls();
    // Whether the method was called since the previous check; moves the check mark either way.
    [[nodiscard]] bool checkCalled(const std::string& method);

    void showInspiration(const std::string& posId) override { record("showInspiration", posId); }
    void showBanner(const std::string& posId) override { record("showBanner", posId); }
    void showInterstitial(const std::string& posId) override { record("showInterstitial", posId); }
    void showTital(const std::string& posId) override { record("showTital", posId); }
    void closeAd(int adType) override { record("closeAd", std::to_string(adType)); }
    bool isHaveInspiration(const std::string& posId) override;
    void ExitAD() override { record("ExitAD"); }
    void share() override { record("share"); }
    void sendEmail(const std::string& path) override { record("sendEmail", path); }
    std::string getCaptureImgPath() override;
    void flushCameraEnviroment(const std::string& path) override;
    void comment() override { record("comment"); }
    bool isShowRateEntery() override;
    bool isShowAbout() override;
    void showPrivacyPolicy() override { record("showPrivacyPolicy"); }

private:
    void record(const char* method, std::string argument = {});
    [[nodiscard]] bool boolAnswer(const std::string& method) const;

    std::map<std::string, bool> bools_;
    std::map<std::string, std::string> texts_;
    std::vector<HostCall> calls_;
    size_t checked_ = 0;
};

}  // namespace snack
