// A host that passes every call on to another and remembers the method names, so a script can
// ask whether the game asked the host for something (`expect host METHOD`).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bridge/HostActivity.h"
#include "engine/core/RecentLog.h"

namespace snack {

class LoggedHost final : public HostActivity {
public:
    explicit LoggedHost(std::unique_ptr<HostActivity> inner) : inner_(std::move(inner)) {}

    // Whether the method was called since the previous check; every check starts a new window.
    // The method is the host's name ("showBanner", "ExitAD") or the game's name of the call
    // ("showAD" is any of the four ad calls, "exitAD" is "ExitAD", "hideAD" is "closeAd").
    bool takeCalled(const std::string& method);
    [[nodiscard]] HostActivity& inner() { return *inner_; }

    void showInspiration(const std::string& posId) override {
        log("showInspiration");
        inner_->showInspiration(posId);
    }
    void showBanner(const std::string& posId) override {
        log("showBanner");
        inner_->showBanner(posId);
    }
    void showInterstitial(const std::string& posId) override {
        log("showInterstitial");
        inner_->showInterstitial(posId);
    }
    void showTital(const std::string& posId) override {
        log("showTital");
        inner_->showTital(posId);
    }
    void closeAd(int adType) override {
        log("closeAd");
        inner_->closeAd(adType);
    }
    bool isHaveInspiration(const std::string& posId) override {
        log("isHaveInspiration");
        return inner_->isHaveInspiration(posId);
    }
    void ExitAD() override {
        log("ExitAD");
        inner_->ExitAD();
    }
    void share() override {
        log("share");
        inner_->share();
    }
    void sendEmail(const std::string& path) override {
        log("sendEmail");
        inner_->sendEmail(path);
    }
    std::string getCaptureImgPath() override {
        log("getCaptureImgPath");
        return inner_->getCaptureImgPath();
    }
    void flushCameraEnviroment(const std::string& path) override {
        log("flushCameraEnviroment");
        inner_->flushCameraEnviroment(path);
    }
    void comment() override {
        log("comment");
        inner_->comment();
    }
    bool isShowRateEntery() override {
        log("isShowRateEntery");
        return inner_->isShowRateEntery();
    }
    bool isShowAbout() override {
        log("isShowAbout");
        return inner_->isShowAbout();
    }
    void showPrivacyPolicy() override {
        log("showPrivacyPolicy");
        inner_->showPrivacyPolicy();
    }

private:
    void log(const char* method) { engine::appendRecent(calls_, method); }
    std::unique_ptr<HostActivity> inner_;
    std::vector<std::string> calls_;
};

}  // namespace snack
