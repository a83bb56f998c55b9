// The host of the desktop and headless builds. There is no ad network, store or gallery here:
// each call is logged, the rate and about entries are shown, photos go to the user's pictures
// folder, and the exit request closes the game.
//
// With demo ads (--demo-ads) rewarded videos are always ready: showInspiration plays a 3 second
// stand-in "video", after which the reward comes back as the real host would send it. The
// platform drives it with tick() once per frame; isShowingVideo() and videoSecondsLeft() are
// what a card drawn over the game shows.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "bridge/HostActivity.h"

namespace snack {

// An exported $XDG_PICTURES_DIR, else the one user-dirs.dirs names, else ~/Pictures.
[[nodiscard]] std::filesystem::path xdgPicturesDir();

class DesktopHost final : public HostActivity {
public:
    static constexpr double kVideoSeconds = 3.0;

    struct Options {
        bool demoAds = false;
        // Where photos go; empty: defaultPicturesDir().
        std::filesystem::path picturesDir;
        // Called on the exit request; the platform wires it to stop its loop.
        std::function<void()> onExit;
    };

    explicit DesktopHost(Options options);

    // The user's pictures folder found the XDG way (xdgPicturesDir), with a "Snack Café"
    // folder inside.
    [[nodiscard]] static std::filesystem::path defaultPicturesDir();

    void setExitCallback(std::function<void()> onExit) { options_.onExit = std::move(onExit); }
    // Once per frame with the platform's running time in seconds; ends a demo video when due.
    void tick(double now);
    [[nodiscard]] bool isShowingVideo() const { return video_.has_value(); }
    [[nodiscard]] double videoSecondsLeft() const;
    // The placement of the video being shown; "" when none is.
    [[nodiscard]] std::string videoPosId() const { return video_.value_or(""); }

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
    bool isShowRateEntery() override { return true; }
    bool isShowAbout() override { return true; }
    void showPrivacyPolicy() override;

private:
    [[nodiscard]] std::filesystem::path freshPhotoPath() const;

    Options options_;
    std::optional<double> now_;
    std::optional<std::string> video_;   // the placement of the video being shown
    std::optional<double> videoEndsAt_;  // unset until the first tick after the start
    std::set<std::filesystem::path> handedOut_;
};

}  // namespace snack
