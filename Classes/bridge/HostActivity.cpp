// The installed host and the host-to-game callbacks. The callbacks may come from any thread of
// the host, so they only queue; the notification is posted when the main thread drains the queue.
#include "bridge/HostActivity.h"

#include <any>
#include <utility>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/NotificationCenter.h"

namespace snack {
namespace {

// What runs when no host is installed: commands are ignored, queries answer no.
class NullHost final : public HostActivity {
public:
    void showInspiration(const std::string&) override {}
    void showBanner(const std::string&) override {}
    void showInterstitial(const std::string&) override {}
    void showTital(const std::string&) override {}
    void closeAd(int) override {}
    bool isHaveInspiration(const std::string&) override { return false; }
    void ExitAD() override {}
    void share() override {}
    void sendEmail(const std::string&) override {}
    std::string getCaptureImgPath() override { return {}; }
    void flushCameraEnviroment(const std::string&) override {}
    void comment() override {}
    bool isShowRateEntery() override { return false; }
    bool isShowAbout() override { return false; }
    void showPrivacyPolicy() override {}
};

std::unique_ptr<HostActivity>& installedHost() {
    static std::unique_ptr<HostActivity> host;
    return host;
}

void postOnMainThread(std::string name, std::any object = {}) {
    engine::MainThreadQueue::instance().post([name = std::move(name), object = std::move(object)] {
        engine::NotificationCenter::instance().post(name, object);
    });
}

}  // namespace

void HostActivity::install(std::unique_ptr<HostActivity> host) {
    installedHost() = std::move(host);
}

HostActivity& HostActivity::current() {
    static NullHost nullHost;
    auto& host = installedHost();
    return host ? *host : nullHost;
}

void HostActivity::sendEvent(int) {
    // Analytics numbers are accepted and dropped; the game has no use for them.
}

void HostActivity::onRateGameCallBack() {
    postOnMainThread(kRateGameReward);
}

void HostActivity::onAdClickedReward(std::string posId) {
    postOnMainThread(kIncentiveAdReward, std::move(posId));
}

void HostActivity::onTouchBannerCallBack(int value) {
    postOnMainThread(kBannerFresh, BannerNotice{value}.toObject());
}

}  // namespace snack
