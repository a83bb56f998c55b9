// Render textures: drawing into them, the erasing brush with the transparent-pixel count read
// back (the 10 % rule of the cover and the dirt layer), straight alpha after blending into
// transparent pixels, orientation of the read-back, showing them in a scene, saving them.
#include "engine/render/RenderTexture.h"

#include "engine/render/DrawNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTestFixture.h"
#include "support/TempDir.h"
#include "support/TestColours.h"

using engine::Color4B;
using engine::Color4F;
using engine::DrawNode;
using engine::RenderTexture;
using engine::Sprite;
using testing_support::near;

namespace {

using testing_support::kBlue;
using testing_support::kRed;

class RenderTextureTest : public testing_support::RenderTest {
protected:
    // A render texture covered by an opaque red picture.
    RenderTexture* coveredTexture(int w, int h) {
        // The picture has the texture's own size and is opaque, so after this every pixel has
        // alpha 255 and later counts start from w x h.
        RenderTexture* target = RenderTexture::create(w, h);
        Sprite* cover = Sprite::createWithTexture(solidTexture(w, h, kRed));
        // Sprites are centred on their position by default; with the anchor at the corner, the
        // picture's bottom-left sits on the texture's origin and covers it whole instead of a
        // quarter of it.
        cover->setAnchorPoint({0, 0});
        target->begin();
        target->render(cover);
        target->end();
        return target;
    }
    static DrawNode* eraser(float radius, unsigned segments) {
        DrawNode* brush = DrawNode::create();
        // The circle is drawn around the node's origin, so setPosition() on the brush chooses
        // where the disc is erased.
        brush->drawSolidCircle({0, 0}, radius, 0, segments, Color4F(0, 0, 0, 0));
        // With blending off, the transparent black replaces the pixels, alpha included. With
        // ordinary alpha blending a source of alpha 0 would leave the picture unchanged.
        brush->setBlendFunc(engine::BlendFunc::DISABLE);
        return brush;
    }
};

TEST_F(RenderTextureTest, StartsTransparent) {
    RenderTexture* target = RenderTexture::create(64, 32);
    ASSERT_NE(target, nullptr);
    // The threshold splits the pixels in two: above means alpha > 0, atOrBelow means alpha 0 here.
    // Together they make up the 64 x 32 = 2048 pixels.
    const engine::AlphaCount count = target->countPixelsByAlpha(0);
    EXPECT_EQ(count.above, 0u);
    EXPECT_EQ(count.atOrBelow, 64u * 32u);
}

TEST_F(RenderTextureTest, ErasingBrushClearsADiscToTransparent) {
    RenderTexture* target = coveredTexture(120, 100);
    // The baseline: no pixel is transparent yet, so those counted as such below come from the
    // brush alone.
    EXPECT_EQ(target->countPixelsByAlpha(0).above, 120u * 100u);
    DrawNode* brush = eraser(30, 30);
    // The disc spans x 30..90 and y 20..80, wholly inside the 120 x 100 texture, so no part of it
    // is lost at an edge.
    brush->setPosition(60, 50);
    target->begin();
    target->render(brush);
    target->end();
    // A 30-gon of radius 30 covers (30 / 2) r^2 sin(2 pi / 30) = 2787 pixels.
    const engine::AlphaCount count = target->countPixelsByAlpha(0);
    EXPECT_NEAR(static_cast<double>(count.atOrBelow), 2787, 60);
    std::unique_ptr<engine::Image> image = target->newImage();
    // The centre must be zero in all four channels, not just in alpha, while (5, 5) lies outside
    // the disc and must be untouched.
    EXPECT_EQ(image->getPixel(60, 50), (Color4B{0, 0, 0, 0}));
    EXPECT_EQ(image->getPixel(5, 5), kRed);
}

TEST_F(RenderTextureTest, TenPercentLeftIsCountedExactly) {
    // Erase all but the top 10 rows of 100 x 100: exactly 10 % stays opaque.
    RenderTexture* target = coveredTexture(100, 100);
    DrawNode* brush = DrawNode::create();
    // Drawing counts y upwards, so rows 0..89 are the lower 90; the 10 x 100 = 1000 pixels above
    // them stay opaque.
    brush->drawSolidRect({0, 0}, {100, 90}, Color4F(0, 0, 0, 0));
    brush->setBlendFunc(engine::BlendFunc::DISABLE);
    // No begin() and end() here: a lone render() must reach the texture by itself, as the count on
    // the next line shows.
    target->render(brush);
    EXPECT_EQ(target->countPixelsByAlpha(0).above, 1000u);
    // The old rectangle has to go, or it would be drawn again with the new one. The blend function
    // is not set a second time, so it must outlast clear().
    brush->clear();
    // One pixel in the lowest row that survived the first pass, at its left end: 1000 - 1 = 999.
    brush->drawSolidRect({0, 90}, {1, 91}, Color4F(0, 0, 0, 0));
    target->render(brush);
    EXPECT_EQ(target->countPixelsByAlpha(0).above, 999u);
}

TEST_F(RenderTextureTest, CountsARegionAndAThreshold) {
    RenderTexture* target = RenderTexture::create(50, 40);
    auto* half = engine::LayerColor::create({255, 255, 255, 100}, 25, 40);  // left half
    target->render(half);
    EXPECT_EQ(target->countPixelsByAlpha(0).above, 25u * 40u);
    // SDL's software blending leaves alpha one below the source's (99 here).
    EXPECT_EQ(target->countPixelsByAlpha(90).above, 25u * 40u);
    // The comparison is strict, so neither 99 nor 100 would count as above 100.
    EXPECT_EQ(target->countPixelsByAlpha(100).above, 0u);
    // The region is x, y, width, height. It takes the full height of the untouched right half, so
    // the result does not depend on which end the rows are counted from.
    const engine::AlphaCount right = target->countPixelsByAlpha(0, {25, 0, 25, 40});
    EXPECT_EQ(right.above, 0u);
    EXPECT_EQ(right.atOrBelow, 25u * 40u);
}

TEST_F(RenderTextureTest, BlendingIntoTransparentPixelsKeepsStraightColour) {
    RenderTexture* target = RenderTexture::create(20, 20);
    Sprite* veil = Sprite::createWithTexture(solidTexture(20, 20, {255, 255, 255, 128}));
    veil->setAnchorPoint({0, 0});
    target->render(veil);
    // Straight alpha leaves the colour at 255 and puts the 128 in the alpha channel; premultiplied
    // storage would have darkened the white to about 128.
    EXPECT_TRUE(near(target->newImage()->getPixel(10, 10), {255, 255, 255, 128}, 2));
    // A second session blends over half-transparent pixels: 128 + 128 x (1 - 0.5) = 192.
    target->render(veil);
    EXPECT_TRUE(near(target->newImage()->getPixel(10, 10), {255, 255, 255, 192}, 3));
}

TEST_F(RenderTextureTest, ReadBackRowsRunFromTheTop) {
    RenderTexture* target = RenderTexture::create(40, 40);
    Sprite* low = Sprite::createWithTexture(solidTexture(10, 10, kBlue));
    low->setAnchorPoint({0, 0});  // the texture's bottom-left corner in points
    target->render(low);
    std::unique_ptr<engine::Image> image = target->newImage();
    // The sprite fills the lowest 10 of 40 rows. Counted from the top in the image these are rows
    // 30..39, so row 37 is blue and row 2 is still transparent.
    EXPECT_EQ(image->getPixel(2, 37), kBlue);
    EXPECT_EQ(image->getPixel(2, 2).a, 0);
}

TEST_F(RenderTextureTest, IsShownCentredOnItsPositionWithTheHoleSeeThrough) {
    scene->addChild(engine::LayerColor::create({0, 0, 255, 255}));
    RenderTexture* target = coveredTexture(100, 60);
    DrawNode* brush = eraser(10, 20);
    brush->setPosition(50, 30);  // the middle of the texture
    target->render(brush);
    // Shown around (120, 80), the 100 x 60 texture covers x 70..170 and y 50..110, and its middle,
    // where the hole is, falls on (120, 80).
    target->setPosition(120, 80);
    scene->addChild(target);
    render();
    EXPECT_EQ(pixelUp(80, 60), kRed);
    EXPECT_EQ(pixelUp(120, 80), kBlue);  // through the hole
    EXPECT_EQ(pixelUp(65, 80), kBlue);   // beside the texture (x 70..170)
    EXPECT_EQ(pixelUp(72, 80), kRed);
}

TEST_F(RenderTextureTest, DrawingIntoItMidFrameKeepsTheFrame) {
    // A node that paints into a texture while the frame is being drawn, as a photo does.
    struct Painter : engine::Node {
        RenderTexture* target = nullptr;
        void draw(engine::RenderContext&, const engine::DrawState&) override {
            // The clear colour is given as floats from 0 to 1, so this is opaque green. It
            // redirects drawing while the frame is open, and end() must give the frame back.
            target->beginWithClear(0, 1, 0, 1);
            target->end();
        }
    };
    RenderTexture* target = RenderTexture::create(10, 10);
    auto* painter = new Painter();
    // The node is made with new, so autorelease() hands that first reference to the pool, and the
    // scene holds the node from addChild() on.
    painter->autorelease();
    painter->target = target;
    scene->addChild(Sprite::createWithTexture(solidTexture(20, 20, kRed)));
    scene->getChildren()[0]->setPosition(30, 30);
    // The painter stands between two sprites: red shows that what was drawn before it survives,
    // blue that what follows goes to the frame and not into the texture.
    scene->addChild(painter);
    scene->addChild(Sprite::createWithTexture(solidTexture(20, 20, kBlue)));
    scene->getChildren()[2]->setPosition(60, 30);
    render();
    EXPECT_EQ(pixelUp(30, 30), kRed);
    EXPECT_EQ(pixelUp(60, 30), kBlue);
    EXPECT_EQ(target->newImage()->getPixel(5, 5), (Color4B{0, 255, 0, 255}));
}

TEST_F(RenderTextureTest, SavesAsJpegWithoutAlphaAndAsPng) {
    testing_support::TempDir dir;
    RenderTexture* target = RenderTexture::create(32, 32);
    target->render(engine::LayerColor::create({200, 40, 30, 255}, 16, 32));
    // Drawn second, the white strip covers the bottom 8 rows, over the red too. The right half
    // above it is left transparent.
    target->render(engine::LayerColor::create({255, 255, 255, 255}, 32, 8));
    std::string written;
    // The path set by the callback is checked straight after the call, so the callback must have
    // run before saveToFile() returns.
    ASSERT_TRUE(
        target->saveToFile(dir.file("shot.jpg"), engine::ImageFormat::JPEG,
                           [&](RenderTexture*, const std::string& path) { written = path; }));
    EXPECT_EQ(written, dir.file("shot.jpg"));
    std::unique_ptr<engine::Image> jpeg = engine::Image::load(dir.file("shot.jpg"));
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->getWidth(), 32);
    // JPEG is lossy, hence the wide tolerance of 12. The points lie inside even areas, away from
    // colour edges; row 28 from the top is in the white strip of rows 24..31.
    EXPECT_TRUE(near(jpeg->getPixel(4, 12), {200, 40, 30, 255}, 12));
    EXPECT_TRUE(near(jpeg->getPixel(8, 28), {255, 255, 255, 255}, 12));
    EXPECT_EQ(jpeg->countByAlpha(254).above, 32u * 32u);  // no alpha: every pixel opaque
    ASSERT_TRUE(target->saveToFile(dir.file("shot.png"), engine::ImageFormat::PNG));
    std::unique_ptr<engine::Image> png = engine::Image::load(dir.file("shot.png"));
    ASSERT_NE(png, nullptr);
    // This pixel is in the right half above the strip, where nothing was drawn; PNG has to keep
    // its alpha of 0 as well as the exact red beside it.
    EXPECT_EQ(png->getPixel(24, 12).a, 0);
    EXPECT_EQ(png->getPixel(4, 12), (Color4B{200, 40, 30, 255}));
}

TEST_F(RenderTextureTest, KeepsItsPictureWhenChildrenAreRemoved) {
    RenderTexture* target = RenderTexture::create(10, 10);
    // An added child gives removeAllChildren() something to remove; the sprite that shows the
    // texture is a child as well and must stay, being the one that getSprite() returns.
    target->addChild(engine::Node::create());
    target->removeAllChildren();
    EXPECT_EQ(target->getChildrenCount(), 1u);
    EXPECT_EQ(target->getChildren()[0].get(), target->getSprite());
}

}  // namespace
