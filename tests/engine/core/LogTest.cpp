/*
 * Checks the text that log() hands to its sink, and its default output on stderr when no capture
 * is active.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace {

TEST(Log, SinkGetsFormattedLineWithoutNewline) {
    testing_support::LogCapture capture;
    engine::log("Form::onKeyReleased   _ID=%d", 5);
    engine::log("gesture score = %f\n", 0.5);
    // An empty message still arrives as a line of its own, which is why three lines are expected.
    engine::log("%s", "");
    ASSERT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(capture.lines()[0], "Form::onKeyReleased   _ID=5");
    EXPECT_EQ(capture.lines()[1], "gesture score = 0.500000");
    EXPECT_EQ(capture.lines()[2], "");
}

// The whole 5002-character line must arrive, whatever buffer the formatting starts with.
TEST(Log, LongLinesAreNotCut) {
    testing_support::LogCapture capture;
    const std::string longText(5000, 'x');
    engine::log("<%s>", longText.c_str());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], "<" + longText + ">");
}

TEST(Log, NullSinkRestoresPrefixedStderr) {
    { testing_support::LogCapture capture; }
    // Capturing starts after the log capture has come and gone, so the default output must be back
    // by now, with its prefix and a newline added.
    testing::internal::CaptureStderr();
    engine::log("coins %d", 12);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[snack] coins 12\n");
}

}  // namespace
