// Sprites drawn into a software frame and checked at chosen pixels: anchor, rotation, scale,
// flips, texture rectangles, trimmed and rotated frames, tinting and stretching.
#include "engine/render/Sprite.h"

#include "engine/render/RenderTestFixture.h"
#include "support/TestColours.h"

using engine::Color4B;
using engine::Rect;
using engine::Sprite;
using engine::Vec2;
using testing_support::near;

namespace {

using testing_support::kBlack;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;

class RenderSpriteTest : public testing_support::RenderTest {
protected:
    // The sprite is already in the scene when it is returned, but nothing is drawn before
    // render(), so a test can still change it in between.
    Sprite* addSolid(int w, int h, Color4B color, Vec2 at) {
        Sprite* sprite = Sprite::createWithTexture(solidTexture(w, h, color));
        sprite->setPosition(at);
        scene->addChild(sprite);
        return sprite;
    }
};

TEST_F(RenderSpriteTest, CentreAnchorPutsThePictureAroundThePosition) {
    addSolid(20, 10, kRed, {50, 50});
    render();
    // 20 x 10 around (50, 50) fills x 40..59 and y 45..54. The red probes are the two extreme
    // corners, the black ones lie one pixel beyond each side.
    EXPECT_EQ(pixelUp(40, 45), kRed);
    EXPECT_EQ(pixelUp(59, 54), kRed);
    EXPECT_EQ(pixelUp(39, 50), kBlack);
    EXPECT_EQ(pixelUp(60, 50), kBlack);
    EXPECT_EQ(pixelUp(50, 44), kBlack);
    EXPECT_EQ(pixelUp(50, 55), kBlack);
}

TEST_F(RenderSpriteTest, CornerAnchorPutsTheBottomLeftCornerAtThePosition) {
    // With the anchor in the corner the same picture fills x 50..69 and y 50..59.
    addSolid(20, 10, kRed, {50, 50})->setAnchorPoint({0, 0});
    render();
    EXPECT_EQ(pixelUp(50, 50), kRed);
    EXPECT_EQ(pixelUp(69, 59), kRed);
    EXPECT_EQ(pixelUp(49, 50), kBlack);
    EXPECT_EQ(pixelUp(50, 49), kBlack);
}

TEST_F(RenderSpriteTest, RotationIsClockwiseInDegrees) {
    // A 40 x 10 bar turned a quarter stands 10 wide and 40 tall.
    addSolid(40, 10, kRed, {100, 80})->setRotation(90);
    render();
    EXPECT_EQ(pixelUp(100, 62), kRed);
    EXPECT_EQ(pixelUp(100, 97), kRed);
    // Unturned, the bar would span x 80..120 and cover this point and (115, 80); turned, it spans
    // x 95..105 and y 60..100.
    EXPECT_EQ(pixelUp(85, 80), kBlack);
    EXPECT_EQ(pixelUp(115, 80), kBlack);
}

TEST_F(RenderSpriteTest, ClockwiseTurnMovesTheLeftEndUp) {
    Sprite* sprite = Sprite::createWithTexture(markedTexture(40, 8));
    sprite->setPosition(100, 80);
    sprite->setRotation(90);
    scene->addChild(sprite);
    render();
    // Turned clockwise, the red left half points up and the blue right half down.
    EXPECT_EQ(pixelUp(99, 92), kRed);
    EXPECT_EQ(pixelUp(99, 68), kBlue);
}

TEST_F(RenderSpriteTest, ScaleGrowsAroundTheAnchor) {
    addSolid(10, 10, kRed, {100, 80})->setScale(3, 2);
    render();
    // The 10 x 10 square becomes 30 x 20 around (100, 80): x 85..115 and y 70..90, with probes
    // just inside and just outside.
    EXPECT_EQ(pixelUp(86, 71), kRed);
    EXPECT_EQ(pixelUp(113, 89), kRed);
    EXPECT_EQ(pixelUp(84, 80), kBlack);
    EXPECT_EQ(pixelUp(100, 91), kBlack);
}

// The flips to apply and the colours expected at the left, the right and the green band, which
// moves from the top to the bottom when flipY is set.
struct FlipCase {
    bool flipX, flipY;
    Color4B left, right, topRow;
    int topY;  // the design row where the green band shows
};

class RenderSpriteFlipTest : public RenderSpriteTest,
                             public testing::WithParamInterface<FlipCase> {};

TEST_P(RenderSpriteFlipTest, FlipsMirrorThePictureInPlace) {
    const FlipCase c = GetParam();
    Sprite* sprite = Sprite::createWithTexture(markedTexture(40, 40));
    // The corner anchor makes a wrong mirror axis visible: flipped about the anchor, the picture
    // would land on x 60..100 instead of staying at x 100..140.
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 60);
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    scene->addChild(sprite);
    render();
    EXPECT_EQ(pixelUp(105, 80), c.left);
    EXPECT_EQ(pixelUp(135, 80), c.right);
    EXPECT_EQ(pixelUp(120, c.topY), c.topRow);
    EXPECT_EQ(sprite->getPosition(), Vec2(100, 60));
}

INSTANTIATE_TEST_SUITE_P(All, RenderSpriteFlipTest,
                         testing::Values(FlipCase{false, false, kRed, kBlue, kGreen, 97},
                                         FlipCase{true, false, kBlue, kRed, kGreen, 97},
                                         FlipCase{false, true, kRed, kBlue, kGreen, 62},
                                         FlipCase{true, true, kBlue, kRed, kGreen, 62}),
                         [](const testing::TestParamInfo<FlipCase>& info) {
                             // Gives each combination its own readable suffix, such as XNoY for a
                             // horizontal flip alone.
                             return std::string(info.param.flipX ? "X" : "NoX") +
                                    (info.param.flipY ? "Y" : "NoY");
                         });

TEST_F(RenderSpriteTest, TextureRectShowsOnlyThatPart) {
    // The right half of the marked texture, below the green band: blue only.
    Sprite* sprite = Sprite::createWithTexture(markedTexture(40, 40), Rect(20, 10, 20, 30));
    sprite->setPosition(100, 80);
    scene->addChild(sprite);
    render();
    // The content size follows the rectangle, not the 40 x 40 texture, so the sprite covers x
    // 90..110 and y 65..95.
    EXPECT_EQ(sprite->getContentSize(), engine::Size(20, 30));
    EXPECT_EQ(pixelUp(91, 66), kBlue);
    EXPECT_EQ(pixelUp(109, 94), kBlue);
    EXPECT_EQ(pixelUp(100, 96), kBlack);
}

TEST_F(RenderSpriteTest, TrimmedFrameSitsAtItsOffsetInsideTheOriginalSize) {
    // A 10 x 10 picture trimmed out of a 30 x 30 original, 10 right of and 5 above its centre.
    auto* frame = engine::SpriteFrame::createWithTexture(
        solidTexture(10, 10, kRed), Rect(0, 0, 10, 10), false, {10, 5}, {30, 30});
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    sprite->setPosition(100, 80);
    scene->addChild(sprite);
    render();
    EXPECT_EQ(sprite->getContentSize(), engine::Size(30, 30));
    // The original spans x 85..115 and y 65..95 around (100, 80). The offset moves the picture's
    // centre to (110, 85), so red fills x 105..115 and y 80..90 and the middle of the original
    // stays empty.
    EXPECT_EQ(pixelUp(106, 81), kRed);
    EXPECT_EQ(pixelUp(114, 89), kRed);
    EXPECT_EQ(pixelUp(100, 80), kBlack);
}

TEST_F(RenderSpriteTest, RotatedFrameIsTurnedBackUpright) {
    // The sheet holds the marked picture turned a quarter clockwise: its green top band is a
    // column on the sheet's right.
    engine::Image sheet(16, 40);
    // A clockwise quarter turn takes the left end to the top, so the red half fills the upper 20
    // rows and the blue half the lower 20.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 16; ++x) sheet.setPixel(x, y, x >= 12 ? kGreen : y < 20 ? kRed : kBlue);
    auto* frame = engine::SpriteFrame::createWithTexture(engine::Texture2D::createWithImage(sheet),
                                                         Rect(0, 0, 40, 16), true, {}, {40, 16});
    // The frame's rectangle gives the upright size, 40 x 16, while the flag says that the sheet
    // holds it 16 wide and 40 high.
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 60);
    scene->addChild(sprite);
    render();
    EXPECT_EQ(pixelUp(105, 65), kRed);
    EXPECT_EQ(pixelUp(135, 65), kBlue);
    // The sprite covers y 60..76 and the band is 4 pixels thick, so it shows at y 72..76.
    EXPECT_EQ(pixelUp(120, 74), kGreen);
}

TEST_F(RenderSpriteTest, ColourAndOpacityTint) {
    Sprite* sprite = addSolid(20, 20, {255, 255, 255, 255}, {100, 80});
    sprite->setColor({255, 128, 0});
    sprite->setOpacity(128);
    render();
    // White times the colour times 128 / 255 over black: red 255 becomes 128, green 128 becomes 64
    // and blue stays 0. The cast prints the channel as a number instead of a character.
    EXPECT_TRUE(near(pixelUp(100, 80), {128, 64, 0, 255}, 3)) << int(pixelUp(100, 80).r);
}

TEST_F(RenderSpriteTest, ContentSizeStretchesThePicture) {
    Sprite* sprite = addSolid(10, 10, kRed, {100, 80});
    // The 10 x 10 picture is stretched to the new size with the scale left alone, and covers x
    // 80..120 and y 70..90.
    sprite->setContentSize({40, 20});
    render();
    EXPECT_EQ(pixelUp(81, 71), kRed);
    EXPECT_EQ(pixelUp(118, 88), kRed);
    EXPECT_EQ(pixelUp(79, 80), kBlack);
}

TEST_F(RenderSpriteTest, MissingFileGivesNull) {
    // Failure is a null pointer, not an empty sprite, so callers must check before using the
    // result.
    EXPECT_EQ(Sprite::create("no/such/picture.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
}

TEST_F(RenderSpriteTest, EmptySpriteDrawsNothing) {
    // A sprite made without a picture is still a valid node: it can be added and visited, and it
    // leaves the background as it was.
    scene->addChild(Sprite::create());
    render();
    EXPECT_EQ(pixelUp(120, 80), kBlack);
}

}  // namespace
