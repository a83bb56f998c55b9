// The desktop host: logs what a phone's host would do, keeps photos in the pictures folder and
// plays pretend rewarded videos in demo mode.
#include "bridge/DesktopHost.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace snack {
namespace fs = std::filesystem;

DesktopHost::DesktopHost(Options options) : options_(std::move(options)) {
    // Settled once here, so the photo methods can use the folder without checking for an empty
    // path.
    if (options_.picturesDir.empty()) options_.picturesDir = defaultPicturesDir();
    engine::log("DesktopHost: demo ads %s, photos in %s", options_.demoAds ? "on" : "off",
                options_.picturesDir.c_str());
}

// The XDG way: an exported $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of
// user-dirs.dirs in $XDG_CONFIG_HOME (or ~/.config), with $HOME expanded, else ~/Pictures.
fs::path xdgPicturesDir() {
    // A variable that is exported but empty counts as unset, here and for the two below.
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return fs::path(xdg);
    const char* homeText = std::getenv("HOME");
    // Without a home directory the temporary one takes its place, so the config lookup and the
    // last fallback still have a base.
    const fs::path home = homeText && *homeText ? fs::path(homeText) : fs::temp_directory_path();
    const char* configText = std::getenv("XDG_CONFIG_HOME");
    const fs::path config = configText && *configText ? fs::path(configText) : home / ".config";
    std::ifstream dirs(config / "user-dirs.dirs");
    for (std::string line; std::getline(dirs, line);) {
        const std::string key = "XDG_PICTURES_DIR=";
        // The key must stand at the very start of the line, so a commented-out entry with a
        // leading # is passed over.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        // For "$HOME/Pictures" the text after the first five characters is "/Pictures". Its
        // leading slash has to go, because joining an absolute path with / would throw away home.
        if (value.rfind("$HOME", 0) == 0) return home / fs::path(value.substr(5)).relative_path();
        // Any other value that is not an absolute path is ignored and the search goes on with the
        // next line.
        if (!value.empty() && value.front() == '/') return fs::path(value);
    }
    return home / "Pictures";
}

fs::path DesktopHost::defaultPicturesDir() {
    return xdgPicturesDir() / "Snack Café";
}

// Time reaches the host only through this call. It is stored even when no video runs, so that
// showInspiration can work out an end time from the latest tick.
void DesktopHost::tick(double now) {
    now_ = now;
    if (!video_) return;
    // A video requested before the first tick has no end time yet, so its three seconds are
    // counted from this tick.
    if (!videoEndsAt_) videoEndsAt_ = now + kVideoSeconds;
    // A hair of slack so that 180 frame steps of 1/60 s count as the full 3 seconds.
    if (now < *videoEndsAt_ - 1e-9) return;
    // The placement is moved out and both fields are cleared before the reward goes out, so the
    // reward is sent once per video and the host already reports that nothing is playing.
    std::string posId = std::move(*video_);
    video_.reset();
    videoEndsAt_.reset();
    engine::log("DesktopHost: video %s watched, reward sent", posId.c_str());
    HostActivity::onAdClickedReward(std::move(posId));
}

double DesktopHost::videoSecondsLeft() const {
    if (!video_) return 0.0;
    if (!videoEndsAt_ || !now_) return kVideoSeconds;
    return *videoEndsAt_ > *now_ ? *videoEndsAt_ - *now_ : 0.0;
}

void DesktopHost::showInspiration(const std::string& posId) {
    if (!options_.demoAds) {
        engine::log("DesktopHost: showInspiration(%s): no videos here", posId.c_str());
        return;
    }
    // A request during a running video is dropped, not queued: the first video keeps its placement
    // and end time, and only that one is rewarded.
    if (video_) {
        engine::log("DesktopHost: showInspiration(%s): video %s still playing", posId.c_str(),
                    video_->c_str());
        return;
    }
    engine::log("DesktopHost: showInspiration(%s): playing a %g s video", posId.c_str(),
                kVideoSeconds);
    video_ = posId;
    // Counted from the last tick, so a video asked for after a tick at 10.0 ends at 13.0. Before
    // any tick the end stays unset and tick fills it in.
    if (now_) videoEndsAt_ = *now_ + kVideoSeconds;
}

void DesktopHost::showBanner(const std::string& posId) {
    engine::log("DesktopHost: showBanner(%s)", posId.c_str());
}

void DesktopHost::showInterstitial(const std::string& posId) {
    engine::log("DesktopHost: showInterstitial(%s)", posId.c_str());
}

void DesktopHost::showTital(const std::string& posId) {
    engine::log("DesktopHost: showTital(%s)", posId.c_str());
}

void DesktopHost::closeAd(int adType) {
    engine::log("DesktopHost: closeAd(%d)", adType);
}

bool DesktopHost::isHaveInspiration(const std::string& posId) {
    engine::log("DesktopHost: isHaveInspiration(%s): %s", posId.c_str(),
                options_.demoAds ? "yes" : "no");
    // The answer depends on demo mode alone; it stays yes while a video is playing, although
    // showInspiration would then refuse.
    return options_.demoAds;
}

void DesktopHost::ExitAD() {
    engine::log("DesktopHost: ExitAD: closing the game");
    // The callback is optional, and calling an empty std::function would throw.
    if (options_.onExit) options_.onExit();
}

void DesktopHost::share() {
    engine::log("DesktopHost: share: nothing to share with here");
}

void DesktopHost::sendEmail(const std::string& path) {
    engine::log("DesktopHost: sendEmail(%s): no mail client here", path.c_str());
}

std::string DesktopHost::getCaptureImgPath() {
    std::error_code error;
    // The error code overload reports failure without throwing. An existing folder is no error,
    // and on failure the caller gets an empty path.
    fs::create_directories(options_.picturesDir, error);
    if (error) {
        engine::log("DesktopHost: cannot create %s: %s", options_.picturesDir.c_str(),
                    error.message().c_str());
        return {};
    }
    fs::path path = freshPhotoPath();
    // The file may not exist yet when the next path is requested, so the disk check alone could
    // give the same name twice within one second.
    handedOut_.insert(path);
    engine::log("DesktopHost: getCaptureImgPath: %s", path.c_str());
    return path.string();
}

void DesktopHost::flushCameraEnviroment(const std::string& path) {
    engine::log("DesktopHost: flushCameraEnviroment(%s): photo kept there", path.c_str());
}

void DesktopHost::comment() {
    engine::log("DesktopHost: comment: no store page here");
}

void DesktopHost::showPrivacyPolicy() {
    engine::log("DesktopHost: showPrivacyPolicy");
}

// "SnackCafe-20240131-184502.jpg", then "-2", "-3"... when taken or already handed out.
fs::path DesktopHost::freshPhotoPath() const {
    std::tm local = engine::Clock::instance().localTime();
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = std::string("SnackCafe-") + stamp;
    fs::path path = options_.picturesDir / (base + ".jpg");
    std::error_code error;
    // With an error code, exists answers false on failure, so a folder that cannot be read ends
    // the loop and does not throw.
    for (int n = 2; handedOut_.count(path) != 0 || fs::exists(path, error); ++n) {
        path = options_.picturesDir / (base + "-" + std::to_string(n) + ".jpg");
    }
    return path;
}

}  // namespace snack
