// Test fixture: the game's shipped resources, a software frame of a chosen size with the
// design resolution the game picks for it, and screenshots of what the running scene shows
// (each checked to be a drawn frame of that size, and written to $SNACK_SHOTS_DIR when it is
// set, so a run can be looked at by eye).
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "frame/ScreenMetrics.h"
#include "support/GameResources.h"
#include "support/SoftwareFrame.h"

namespace testing_support {

// A frame size a test is played at.
struct FrameSize {
    int width, height;
};
// The shapes the screens are looked at in: the design size, the wide and the tall large
// screens, and 4:3 at its smallest.
inline constexpr FrameSize kLookedAtSizes[] = {
    {960, 640}, {1920, 1080}, {2400, 1080}, {2048, 1536}, {1024, 768}};
[[nodiscard]] inline std::string frameSizeName(const FrameSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}
// Names a parameterised test's cases by their frame size ("1920x1080").
[[nodiscard]] inline std::string frameSizeTestName(const testing::TestParamInfo<FrameSize>& info) {
    return frameSizeName(info.param);
}

class GameFrameTest : public GameResourcesTest {
protected:
    void SetUp() override {
        GameResourcesTest::SetUp();
        openFrame(960, 640);
    }
    void TearDown() override {
        closeFrame();
        GameResourcesTest::TearDown();
        publishScreenMetrics(computeScreenMetrics({960, 640}));
        engine::Director::instance().setFrameSize({960, 640});
        engine::Director::instance().setDesignResolutionSize(960, 640,
                                                             engine::ResolutionPolicy::SHOW_ALL);
    }
    // A frame of that many pixels; the design area follows the game's own rule. Scenes made
    // before the call keep the old design size, so open the frame first.
    void openFrame(int width, int height) {
        closeFrame();
        engine::Director& director = engine::Director::instance();
        const ScreenMetrics metrics =
            computeScreenMetrics({static_cast<float>(width), static_cast<float>(height)});
        publishScreenMetrics(metrics);
        director.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
        director.setDesignResolutionSize(metrics.design.width, metrics.design.height,
                                         engine::ResolutionPolicy::SHOW_ALL);
        ASSERT_TRUE(frame_.open(width, height));
    }
    // Draws the running scene and checks the picture (support/PictureCheck.h); saves it as
    // NAME.png in $SNACK_SHOTS_DIR when that is set.
    void shot(const std::string& name, PictureLook look = PictureLook::Drawn) {
        frame_.shot(name, look);
    }
    // A pixel of the frame the last shot() drew: column x, row y from the top. Transparent
    // black when it cannot be read, which no picture check takes for the art.
    static engine::Color4B pixel(int x, int y) {
        SDL_Renderer* renderer = engine::TextureCache::instance().getRenderer();
        const SDL_Rect one{x, y, 1, 1};
        uint8_t rgba[4] = {0, 0, 0, 0};
        if (!renderer || SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4) != 0)
            return {0, 0, 0, 0};
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }

private:
    void closeFrame() {
        if (!frame_.isOpen()) return;
        engine::Director::instance().reset();
        frame_.close();
    }
    SoftwareFrame frame_;
};

}  // namespace testing_support
