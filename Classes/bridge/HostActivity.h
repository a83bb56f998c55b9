// The host activity as the game sees it: one virtual per static method of the Java host class
// (same names, typos included, so that a recorded call reads like the host's own method), the
// host that is installed for the run, and the callbacks by which the host reaches the game.
//
// Implementations: JniHost (Android, over JNI), DesktopHost (the desktop and headless builds),
// RecordingHost (tests and scripts). Without an installed host every call does nothing and every
// query answers false or "", which lets the game run.
#pragma once

#include <memory>
#include <string>

#include "frame/Notifications.h"

namespace snack {

class HostActivity {
public:
    virtual ~HostActivity() = default;

    // Game to host. Called on the main thread; each returns at once, the host works on its own.
    virtual void showInspiration(const std::string& posId) = 0;  // rewarded video
    virtual void showBanner(const std::string& posId) = 0;
    virtual void showInterstitial(const std::string& posId) = 0;
    virtual void showTital(const std::string& posId) = 0;
    virtual void closeAd(int adType) = 0;
    [[nodiscard]] virtual bool isHaveInspiration(const std::string& posId) = 0;
    virtual void ExitAD() = 0;
    virtual void share() = 0;
    virtual void sendEmail(const std::string& path) = 0;
    [[nodiscard]] virtual std::string getCaptureImgPath() = 0;
    virtual void flushCameraEnviroment(const std::string& path) = 0;
    virtual void comment() = 0;
    [[nodiscard]] virtual bool isShowRateEntery() = 0;
    [[nodiscard]] virtual bool isShowAbout() = 0;
    virtual void showPrivacyPolicy() = 0;

    // The host of the run. Main thread only; a null host puts the do-nothing host back.
    static void install(std::unique_ptr<HostActivity> host);
    [[nodiscard]] static HostActivity& current();

    // Host to game. Safe from any thread: each is queued on the main-thread queue and, when the
    // queue is drained at the start of a frame, becomes its notification there.
    static void sendEvent(int eventId);                // analytics only: no notification
    static void onRateGameCallBack();                  // "ENotify_RateGame_Reward"
    static void onAdClickedReward(std::string posId);  // "ENotify_IncentiveAd_Reward", the text
    static void onTouchBannerCallBack(int value);      // "ENotify_Banner_Fresh", the integer

    // The notifications those callbacks post.
    static constexpr const char* kRateGameReward = ENotify_RateGame_Reward;
    static constexpr const char* kIncentiveAdReward = ENotify_IncentiveAd_Reward;
    static constexpr const char* kBannerFresh = BannerNotice::kName;
};

}  // namespace snack
