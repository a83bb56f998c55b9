// [app][ScreenMetrics] the design resolution and the six metrics for the frames we ship on.
#include "frame/ScreenMetrics.h"

#include <gtest/gtest.h>

namespace {

struct MetricsCase {
    engine::Size frame;
    engine::Size design;
    float scaleX, scaleY, densityX, densityY;
};

TEST(ScreenMetrics, DesignKeepsTheShorterSideAndTheWindowsAspect) {
    const MetricsCase cases[] = {
        {{1920, 1080}, {640.0f * 16 / 9, 640}, 32.0f / 27, 1, 27.0f / 16, 27.0f / 16},
        {{1024, 768}, {960, 720}, 1, 9.0f / 8, 1024.0f / 960, 768.0f / 720},
        {{960, 640}, {960, 640}, 1, 1, 1, 1},  // exactly 3:2 takes the narrow branch
        {{960, 960}, {960, 960}, 1, 1.5f, 1, 1},
    };
    for (const MetricsCase& c : cases) {
        const ScreenMetrics m = computeScreenMetrics(c.frame);
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
        EXPECT_NEAR(m.design.width, c.design.width, 1e-3);
        EXPECT_NEAR(m.design.height, c.design.height, 1e-3);
        EXPECT_NEAR(m.scaleX, c.scaleX, 1e-5);
        EXPECT_NEAR(m.scaleY, c.scaleY, 1e-5);
        EXPECT_NEAR(m.densityX, c.densityX, 1e-5);
        EXPECT_NEAR(m.densityY, c.densityY, 1e-5);
        publishScreenMetrics(m);
        EXPECT_EQ(GAME_DEFAULT_W, m.design.width);
        EXPECT_EQ(GAME_DESTINY_Y, m.densityY);
    }
    publishScreenMetrics(computeScreenMetrics({960, 640}));
}

}  // namespace
