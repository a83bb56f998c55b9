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

    // Whether the method was called since the previous check of it: a check takes the calls it
    // found away, so the next check of the same call needs it made again; other calls wait for
    // their own checks.
    // The method is the host's name ("showBanner", "ExitAD") or the game's name of the call
    // ("showAD" is any of the four ad calls, "exitAD" is "ExitAD", "hideAD" is "closeAd").
    // With an argument, the call must have passed it: the placement name, the ad kind of
    // closeAd, the path; for showAD, hideAD and getIsShowInspiration an ad position of the ad
    // table stands for the placement (or, for hideAD, the kind) of that position.
    bool takeCalled(const std::string& method, const std::string& argument = {});
    [[nodiscard]] HostActivity& inner() { return *inner_; }

    void showInspiration(const std::string& posId) override {
        log("showInspiration", posId);
        inner_->showInspiration(posId);
    }
    void showBanner(const std::string& posId) override {
        log("showBanner", posId);
        inner_->showBanner(posId);
    }
    void showInterstitial(const std::string& posId) override {
        log("showInterstitial", posId);
        inner_->showInterstitial(posId);
    }
    void showTital(const std::string& posId) override {
        log("showTital", posId);
        inner_->showTital(posId);
    }
    void closeAd(int adType) override {
        log("closeAd", std::to_string(adType));
        inner_->closeAd(adType);
    }
    bool isHaveInspiration(const std::string& posId) override {
        log("isHaveInspiration", posId);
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
        log("sendEmail", path);
        inner_->sendEmail(path);
    }
    std::string getCaptureImgPath() override {
        log("getCaptureImgPath");
        return inner_->getCaptureImgPath();
    }
    void flushCameraEnviroment(const std::string& path) override {
        log("flushCameraEnviroment", path);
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
    struct Call {
        std::string method;
        std::string argument;
    };
    void log(const char* method, std::string argument = {}) {
        engine::appendRecent(calls_, Call{method, std::move(argument)});
    }
    std::unique_ptr<HostActivity> inner_;
    std::vector<Call> calls_;
};

}  // namespace snack
