// Pictures that fill large software frames land where they should: a four-colour sprite as big
// as the frame, upright, turned by quarter turns and turned by 45 degrees (cut into triangles),
// checked at the middle of each quarter. Frames of phone and tablet sizes once shifted such
// pictures by hundreds of pixels or crashed in SDL's triangle rasterizer.
#include "engine/render/RenderTestFixture.h"
#include "engine/render/Sprite.h"

#include <cmath>
#include "support/TestColours.h"

using engine::Color4B;
using engine::Sprite;

namespace {

using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;
using testing_support::kWhite;

struct Turn {
    float degrees;
    // Where the picture's top-left, top-right, bottom-left and bottom-right quarters show, as
    // unit steps from the middle of the frame (x right, y down).
    float at[4][2];
};

// Clockwise turns: a quarter turn takes the top-left quarter to the top right.
constexpr Turn kTurns[] = {
    {0, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}},
    {90, {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}}},
    {180, {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}},
    {45, {{0, -1.41f}, {1.41f, 0}, {-1.41f, 0}, {0, 1.41f}}},
};

class LargeFrameDrawTest : public testing_support::RenderTest,
                           public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        const auto [w, h] = GetParam();
        openTarget(w, h, static_cast<float>(w), static_cast<float>(h));
    }
    // Quarters of one colour each, in a texture of a common background's size.
    static engine::Texture2D* quarters(int size) {
        engine::Image image(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const bool left = x < size / 2, top = y < size / 2;
                image.setPixel(x, y, top ? (left ? kRed : kGreen) : (left ? kBlue : kWhite));
            }
        }
        return engine::Texture2D::createWithImage(image);
    }
    [[nodiscard]] Color4B framePixel(float x, float y) const {
        return pixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }
};

TEST_P(LargeFrameDrawTest, AFrameSizedPictureLandsInPlaceAtEveryTurn) {
    const auto [w, h] = GetParam();
    const float side = static_cast<float>(std::min(w, h));
    Sprite* sprite = Sprite::createWithTexture(quarters(2048));
    sprite->setScale(side / 2048);
    sprite->setPosition(static_cast<float>(w) / 2, static_cast<float>(h) / 2);
    scene->addChild(sprite);
    const Color4B colors[4] = {kRed, kGreen, kBlue, kWhite};
    for (const Turn& turn : kTurns) {
        sprite->setRotation(turn.degrees);
        render();
        for (int q = 0; q < 4; ++q) {
            const float x = static_cast<float>(w) / 2 + turn.at[q][0] * side / 4;
            const float y = static_cast<float>(h) / 2 + turn.at[q][1] * side / 4;
            EXPECT_EQ(framePixel(x, y), colors[q])
                << w << "x" << h << " turned " << turn.degrees << ", quarter " << q;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargeFrameDrawTest,
                         ::testing::Values(std::pair{320, 240}, std::pair{1920, 1080},
                                           std::pair{2560, 1440}, std::pair{2732, 2048}));

}  // namespace
