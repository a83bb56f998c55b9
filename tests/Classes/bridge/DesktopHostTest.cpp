#include "bridge/DesktopHost.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bridge/DesktopHostSetup.h"
#include "engine/core/FileUtils.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/NotificationCenter.h"

namespace {

namespace fs = std::filesystem;
using snack::DesktopHost;
using snack::HostActivity;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because the pointer from getenv may not survive the setenv
        // below. A null value means the variable is unset for the test.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    // Empty when the variable was not set at all, which differs from being set to an empty string,
    // so the destructor knows whether to set or unset it.
    std::optional<std::string> old_;
};

class BridgeDesktopHost : public ::testing::Test {
protected:
    void SetUp() override {
        // Work left in the shared queue by an earlier test runs before the observer exists, so it
        // can't add to rewards_.
        engine::MainThreadQueue::instance().drain();
        engine::NotificationCenter::instance().addObserver(
            this, HostActivity::kIncentiveAdReward, [this](const std::any& object) {
                // The any_cast throws unless the reward carries a std::string.
                rewards_.push_back(std::any_cast<std::string>(object));
            });
        dir_ = fs::temp_directory_path() /
               ("snack-desktop-host-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears leftovers from a broken run. The folder is not created here, which lets the photo
        // test check that the host makes it.
        fs::remove_all(dir_);
    }
    void TearDown() override {
        engine::NotificationCenter::instance().removeAllObservers(this);
        fs::remove_all(dir_);
    }

    // Frames of 1/60 s from `start`, draining the main-thread queue at the start of each one.
    void runFrames(DesktopHost& host, int frames, double start) {
        for (int i = 0; i < frames; ++i) {
            engine::MainThreadQueue::instance().drain();
            host.tick(start + i / 60.0);
        }
        // Anything the last tick queued still gets delivered before the test looks at the results.
        engine::MainThreadQueue::instance().drain();
    }

    [[nodiscard]] DesktopHost::Options options(bool demoAds = false) const {
        DesktopHost::Options options;
        options.demoAds = demoAds;
        options.picturesDir = dir_;
        return options;
    }

    fs::path dir_;
    std::vector<std::string> rewards_;
};

TEST_F(BridgeDesktopHost, WithoutDemoAdsThereAreNoVideos) {
    DesktopHost host(options());
    EXPECT_FALSE(host.isHaveInspiration("video_menu"));
    host.showInspiration("video_menu");
    EXPECT_FALSE(host.isShowingVideo());
    EXPECT_TRUE(host.isShowRateEntery());
    EXPECT_TRUE(host.isShowAbout());
}

TEST_F(BridgeDesktopHost, ADemoVideoRewardsItsPlacementAfterThreeSeconds) {
    DesktopHost host(options(true));
    // Gives the host a clock reading first, so the video counts from 100.0.
    host.tick(100.0);
    EXPECT_TRUE(host.isHaveInspiration("video_menu"));
    host.showInspiration("video_menu");
    host.showInspiration("video_other");  // ignored while one plays
    EXPECT_TRUE(host.isShowingVideo());
    EXPECT_EQ(host.videoPosId(), "video_menu");
    EXPECT_DOUBLE_EQ(host.videoSecondsLeft(), 3.0);

    runFrames(host, 90, 100.0 + 1 / 60.0);  // up to 101.5 s
    EXPECT_NEAR(host.videoSecondsLeft(), 1.5, 1e-6);
    EXPECT_TRUE(rewards_.empty());

    runFrames(host, 89, 100.0 + 91 / 60.0);  // up to 179/60 s after the start
    EXPECT_TRUE(host.isShowingVideo());
    EXPECT_TRUE(rewards_.empty());

    // This tick lands on 103.0, exactly three seconds after the start, and that already ends the
    // video.
    runFrames(host, 1, 100.0 + 180 / 60.0);
    EXPECT_FALSE(host.isShowingVideo());
    EXPECT_EQ(rewards_, std::vector<std::string>{"video_menu"});
}

TEST_F(BridgeDesktopHost, AVideoStartedBeforeTheFirstTickStartsWithIt) {
    DesktopHost host(options(true));
    host.showInspiration("video_menu");
    EXPECT_DOUBLE_EQ(host.videoSecondsLeft(), 3.0);
    // The first tick, at 50.0, starts the countdown. The 180 frames end at 50 + 179/60, about
    // 52.98, so the reward waits for the tick at 53.0.
    runFrames(host, 180, 50.0);
    EXPECT_TRUE(rewards_.empty());
    runFrames(host, 1, 53.0);
    EXPECT_EQ(rewards_, std::vector<std::string>{"video_menu"});
}

TEST_F(BridgeDesktopHost, PhotosGoToAFreshJpegInTheCreatedFolder) {
    DesktopHost host(options());
    fs::path first = host.getCaptureImgPath();
    // Nothing was written to the first path, yet the second must differ, so a name can't be judged
    // free just because no file has it.
    fs::path second = host.getCaptureImgPath();
    EXPECT_TRUE(fs::is_directory(dir_));
    EXPECT_EQ(first.parent_path(), dir_);
    EXPECT_EQ(first.extension(), ".jpg");
    EXPECT_NE(first, second);
    EXPECT_FALSE(fs::exists(first));
}

TEST_F(BridgeDesktopHost, ThePicturesFolderIsFoundTheXdgWay) {
    {
        ScopedEnv xdg("XDG_PICTURES_DIR", "/srv/pictures");
        EXPECT_EQ(DesktopHost::defaultPicturesDir(), fs::path("/srv/pictures/Snack Café"));
    }
    // With the variable unset, the folder has to come from user-dirs.dirs or, failing that, from
    // HOME. The block above ends first so that its own value is undone before this.
    ScopedEnv xdg("XDG_PICTURES_DIR", nullptr);
    const fs::path config = dir_ / "config";
    fs::create_directories(config);
    ScopedEnv configHome("XDG_CONFIG_HOME", config.c_str());
    ScopedEnv home("HOME", "/home/cook");
    const struct {
        const char* file;  // user-dirs.dirs, or null for none
        fs::path pictures;
    } cases[] = {
        {nullptr, "/home/cook/Pictures"},
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/home/cook/Bilder"},
        {"XDG_PICTURES_DIR=\"/media/photos\"\n", "/media/photos"},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", "/home/cook/Pictures"},
    };
    for (const auto& c : cases) {
        // Each case starts without the file of the case before it.
        fs::remove(config / "user-dirs.dirs");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the lookup reads it.
        if (c.file) std::ofstream(config / "user-dirs.dirs") << c.file;
        EXPECT_EQ(snack::xdgPicturesDir(), c.pictures) << (c.file ? c.file : "no file");
        EXPECT_EQ(DesktopHost::defaultPicturesDir(), c.pictures / "Snack Café");
    }
}

// A headless run (a script, autoplay) keeps its photos beside its saved state, so test runs
// leave nothing among the user's pictures; a game in a window keeps them there.
TEST_F(BridgeDesktopHost, AHeadlessRunKeepsItsPhotosInTheDataFolder) {
    engine::FileUtils& files = engine::FileUtils::instance();
    const std::string before = files.getWritablePath();
    files.setWritablePath((dir_ / "data").string());
    ScopedEnv xdg("XDG_PICTURES_DIR", "/srv/pictures");
    EXPECT_EQ(snack::desktopPicturesDir({.scripted = true, .headless = true}),
              dir_ / "data" / "Pictures");
    EXPECT_EQ(snack::desktopPicturesDir({.scripted = true}), fs::path("/srv/pictures/Snack Café"));
    files.setWritablePath(before);
}

TEST_F(BridgeDesktopHost, TheExitRequestClosesTheGame) {
    int exits = 0;
    DesktopHost host(options());
    host.setExitCallback([&] { ++exits; });
    // The callback must have run by the time ExitAD returns, as no tick or drain follows.
    host.ExitAD();
    EXPECT_EQ(exits, 1);
}

}  // namespace
