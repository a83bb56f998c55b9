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
    EXPECT_FALSE(host.takeCalled("showBanner"));  // a new window after every check
    host.ExitAD();
    EXPECT_FALSE(host.takeCalled("share"));
    EXPECT_FALSE(host.takeCalled("ExitAD"));
}

}  // namespace
