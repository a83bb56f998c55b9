/*
 * Checks the recording double that other bridge tests rely on: calls are kept as pairs of name and
 * argument text, and queries give back scripted answers. The full log and the window of new calls
 * are separate, so a check uses up the window but leaves the log whole.
 */
#include "bridge/RecordingHost.h"

#include <gtest/gtest.h>

namespace {

using snack::HostCall;
using snack::RecordingHost;

TEST(BridgeRecordingHost, RecordsEachCallWithItsArgumentAsText) {
    RecordingHost host;
    host.showBanner("banner_main");
    host.closeAd(2);
    host.share();
    EXPECT_EQ(host.calls(), (std::vector<HostCall>{
                                {"showBanner", "banner_main"}, {"closeAd", "2"}, {"share", ""}}));
}

TEST(BridgeRecordingHost, AnswersAsScriptedAndNoOtherwise) {
    RecordingHost host;
    EXPECT_FALSE(host.isHaveInspiration("video_menu"));
    EXPECT_EQ(host.getCaptureImgPath(), "");
    host.answer("isHaveInspiration", true);
    host.answer("isShowAbout", true);
    host.answer("getCaptureImgPath", "/tmp/photo.png");
    EXPECT_TRUE(host.isHaveInspiration("video_menu"));
    EXPECT_TRUE(host.isShowAbout());
    EXPECT_FALSE(host.isShowRateEntery());
    EXPECT_EQ(host.getCaptureImgPath(), "/tmp/photo.png");
    // Three queries for each half of the script; answer() itself is not recorded.
    EXPECT_EQ(host.calls().size(), 6u);  // queries are calls too
}

TEST(BridgeRecordingHost, ChecksSeeOnlyTheCallsSinceThePreviousCheck) {
    RecordingHost host;
    host.showInspiration("video_menu");
    EXPECT_TRUE(host.checkCalled("showInspiration"));
    EXPECT_FALSE(host.checkCalled("showInspiration"));
    host.ExitAD();
    host.comment();
    EXPECT_EQ(host.takeNewCalls(), (std::vector<HostCall>{{"ExitAD", ""}, {"comment", ""}}));
    EXPECT_TRUE(host.takeNewCalls().empty());
    // The checks above emptied the window three times, yet all three calls remain here.
    EXPECT_EQ(host.calls().size(), 3u);
}

}  // namespace
