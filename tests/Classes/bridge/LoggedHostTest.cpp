// [bridge][LoggedHost] calls pass through and are remembered until the next check.
#include "bridge/LoggedHost.h"

#include <gtest/gtest.h>

#include "bridge/RecordingHost.h"

namespace {

TEST(LoggedHost, PassesCallsOnAndAnswersEachCheckOnce) {
    auto inner = std::make_unique<snack::RecordingHost>();
    snack::RecordingHost* recorder = inner.get();
    recorder->answer("isHaveInspiration", true);
    snack::LoggedHost host(std::move(inner));
    host.showBanner("main_banner");
    EXPECT_TRUE(host.isHaveInspiration("video"));
    EXPECT_EQ(recorder->calls().size(), 2u);
    EXPECT_TRUE(host.takeCalled("showBanner"));
    EXPECT_FALSE(host.takeCalled("showBanner"));  // a check takes the call it found
    host.ExitAD();
    EXPECT_FALSE(host.takeCalled("share"));
    // A check of another call leaves this one for its own check: two calls made by one step
    // (the title's banner and privacy notice) are checked one after the other.
    EXPECT_TRUE(host.takeCalled("isHaveInspiration"));
    EXPECT_TRUE(host.takeCalled("ExitAD"));
    EXPECT_FALSE(host.takeCalled("ExitAD"));
}

// A script may name a call the way the game's code does: the check then holds for the host
// method that call makes.
TEST(LoggedHost, AnswersForTheGamesNamesOfItsCalls) {
    const struct {
        const char* gameName;
        void (*call)(snack::LoggedHost&);
    } cases[] = {
        {"showAD", [](snack::LoggedHost& h) { h.showBanner("main_banner"); }},
        {"showAD", [](snack::LoggedHost& h) { h.showTital("pop"); }},
        {"hideAD", [](snack::LoggedHost& h) { h.closeAd(2); }},
        {"exitAD", [](snack::LoggedHost& h) { h.ExitAD(); }},
        {"canPlayVideo", [](snack::LoggedHost& h) { (void)h.isHaveInspiration("video"); }},
        {"shareToEmail", [](snack::LoggedHost& h) { h.sendEmail("/tmp/p.png"); }},
        {"flushCapturePicture", [](snack::LoggedHost& h) { h.flushCameraEnviroment("/p.png"); }},
        {"getIsAbout", [](snack::LoggedHost& h) { (void)h.isShowAbout(); }},
    };
    for (const auto& c : cases) {
        snack::LoggedHost host(std::make_unique<snack::RecordingHost>());
        c.call(host);
        EXPECT_TRUE(host.takeCalled(c.gameName)) << c.gameName;
        EXPECT_FALSE(host.takeCalled(c.gameName)) << c.gameName;
    }
    snack::LoggedHost host(std::make_unique<snack::RecordingHost>());
    host.share();
    EXPECT_FALSE(host.takeCalled("showAD"));
}

}  // namespace
