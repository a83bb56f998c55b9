// Every screenshot a test takes is looked at, saved or not: it has the frame's size and shows a
// drawn screen, not a blank or nearly flat one. With $SNACK_SHOTS_DIR set it is also saved as
// NAME.png there (`cmake --build . --target gallery` runs the tests that way).
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"

namespace testing_support {

struct PictureSummary {
    int width = 0, height = 0;
    size_t colours = 0;  // distinct colours on a 64 x 40 grid of samples
};

inline PictureSummary summarizePicture(SDL_Renderer* renderer) {
    PictureSummary summary;
    const std::unique_ptr<engine::Image> frame = engine::captureFrame(renderer);
    if (!frame || frame->empty()) return summary;
    summary.width = frame->getWidth();
    summary.height = frame->getHeight();
    std::set<uint32_t> colours;
    for (int gy = 0; gy < 40; ++gy) {
        for (int gx = 0; gx < 64; ++gx) {
            const int x = (2 * gx + 1) * summary.width / 128,
                      y = (2 * gy + 1) * summary.height / 80;
            const engine::Color4B c = frame->getPixel(x, y);
            colours.insert(uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a);
        }
    }
    summary.colours = colours.size();
    return summary;
}

// A screen of the game's art shows far more than this many colours; a blank frame shows one.
inline constexpr size_t kDrawnScreenColours = 12;

// What the picture is meant to show: a drawn screen, or a shade over all of it (the night's
// dark, a fade at its darkest).
enum class PictureLook { Drawn, Shaded };

inline void checkShot(SDL_Renderer* renderer, int width, int height, const std::string& name,
                      PictureLook look = PictureLook::Drawn) {
    const PictureSummary summary = summarizePicture(renderer);
    EXPECT_EQ(summary.width, width) << name;
    EXPECT_EQ(summary.height, height) << name;
    if (look == PictureLook::Drawn) {
        EXPECT_GE(summary.colours, kDrawnScreenColours) << name << " looks blank";
    } else {
        EXPECT_LT(summary.colours, kDrawnScreenColours) << name << " shows through its shade";
    }
    if (const char* dir = std::getenv("SNACK_SHOTS_DIR")) {
        EXPECT_TRUE(engine::saveScreenshot(renderer, std::string(dir) + "/" + name + ".png"));
    }
}

}  // namespace testing_support
