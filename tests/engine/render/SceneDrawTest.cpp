// A small scene drawn through the frame renderer and checked at chosen pixels: z-order,
// opacity and colour cascades, clip rectangles, colour layers, draw nodes, batching, and the
// show-all bars when the frame's aspect differs from the design's.
#include "engine/render/DrawNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/render/Sprite.h"
#include "support/TestColours.h"

using engine::Color4B;
using engine::Color4F;
using engine::Sprite;
using testing_support::near;

namespace {

using testing_support::kBlack;
using testing_support::kBlue;
using testing_support::kRed;
using testing_support::kWhite;

// Clips what it and its children draw to its own world rectangle, as panels do.
class ClipNode : public engine::Node {
public:
    static ClipNode* create() { return engine::createAutoreleased<ClipNode>(); }
    // Works out the node's rectangle in world space and holds it as a clip while the base class
    // draws the node and its children. Nested clips intersect, so a child can narrow the visible
    // area but not widen it.
    void visit(engine::RenderContext& ctx, const engine::AffineTransform& parentToWorld,
               uint8_t opacity, engine::Color3B color) override {
        const engine::Size size = getContentSize();
        const engine::Rect world = parentToWorld.concat(getNodeToParentTransform())
                                       .applyToRect({0, 0, size.width, size.height});
        ctx.pushClip(world);
        // The parent's transform is passed on, not the combined one used for the clip, because the
        // base class adds this node's own transform itself.
        Node::visit(ctx, parentToWorld, opacity, color);
        // Every push needs its pop, or the siblings drawn afterwards would be clipped too.
        ctx.popClip();
    }
};

class RenderSceneDrawTest : public testing_support::RenderTest {
protected:
    // Makes a one-colour sprite centred on (x, y) but leaves adding it to the caller, who picks
    // the parent and the z-order. For example, 40 x 40 at (60, 80) covers x 40..80 and y 60..100.
    Sprite* solid(int w, int h, Color4B color, float x, float y) {
        Sprite* sprite = Sprite::createWithTexture(solidTexture(w, h, color));
        sprite->setPosition(x, y);
        return sprite;
    }
};

TEST_F(RenderSceneDrawTest, HigherZDrawsOnTopAndTiesKeepInsertionOrder) {
    // Red spans x 40..80 and blue x 60..100. Red is added first, so insertion order alone would
    // put blue on top at x 70; only the z-order makes it red.
    scene->addChild(solid(40, 40, kRed, 60, 80), 2);
    scene->addChild(solid(40, 40, kBlue, 80, 80), 1);
    scene->addChild(solid(20, 20, kWhite, 150, 80), 0);
    // White spans x 140..160 and this red x 145..165, so x 150 is in both and x 142 in white
    // alone.
    scene->addChild(solid(20, 20, kRed, 155, 80), 0);
    render();
    EXPECT_EQ(pixelUp(70, 80), kRed);  // overlap: z 2 over z 1
    EXPECT_EQ(pixelUp(95, 80), kBlue);
    EXPECT_EQ(pixelUp(150, 80), kRed);  // same z: the later one on top
    EXPECT_EQ(pixelUp(142, 80), kWhite);
}

TEST_F(RenderSceneDrawTest, NegativeZChildrenDrawUnderTheirParent) {
    Sprite* parent = solid(40, 40, kRed, 120, 80);
    // Child positions count from the parent's bottom-left corner, so (20, 20) is the middle of the
    // 40 x 40 parent, world (120, 80). This child spans x 90..150, ten beyond the parent on each
    // side.
    Sprite* under = solid(60, 20, kBlue, 20, 20);
    Sprite* over = solid(10, 10, kWhite, 20, 20);
    parent->addChild(under, -1);
    parent->addChild(over, 1);
    scene->addChild(parent);
    render();
    EXPECT_EQ(pixelUp(120, 80), kWhite);
    EXPECT_EQ(pixelUp(110, 80), kRed);  // the parent hides its z -1 child
    EXPECT_EQ(pixelUp(95, 80), kBlue);  // which shows beside it
}

TEST_F(RenderSceneDrawTest, OpacityCascadesOnlyWhereEnabled) {
    for (bool cascade : {true, false}) {
        // Clears away the previous pass's parent, which would otherwise still be drawn under the
        // new one.
        scene->removeAllChildren();
        engine::Node* parent = engine::Node::create();
        parent->setOpacity(128);
        parent->setCascadeOpacityEnabled(cascade);
        parent->addChild(solid(20, 20, kWhite, 120, 80));
        scene->addChild(parent);
        render();
        // With the cascade, the white child is blended over black at 128 / 255, giving 128 in each
        // channel. Without it, the child keeps its own full opacity.
        const Color4B expected = cascade ? Color4B{128, 128, 128, 255} : kWhite;
        EXPECT_TRUE(near(pixelUp(120, 80), expected, 2)) << "cascade " << cascade;
    }
}

TEST_F(RenderSceneDrawTest, ColourCascadesThroughTwoLevels) {
    engine::Node* outer = engine::Node::create();
    outer->setColor({255, 128, 255});
    outer->setCascadeColorEnabled(true);
    engine::Node* inner = engine::Node::create();
    inner->setColor({128, 255, 255});
    // Both levels must pass their colour on. The outer one halves green and the inner one halves
    // red, so losing either would leave that channel at 255 in the result.
    inner->setCascadeColorEnabled(true);
    inner->addChild(solid(20, 20, kWhite, 120, 80));
    outer->addChild(inner);
    scene->addChild(outer);
    render();
    EXPECT_TRUE(near(pixelUp(120, 80), {128, 128, 255, 255}, 2));
}

TEST_F(RenderSceneDrawTest, ClipRectanglesCutAndIntersect) {
    ClipNode* outer = ClipNode::create();
    outer->setContentSize({100, 100});
    outer->setPosition(20, 20);  // clips to x 20..120, y 20..120
    ClipNode* inner = ClipNode::create();
    inner->setContentSize({100, 40});
    inner->setPosition(60, 10);  // world x 80..180, y 30..70; with outer: 80..120
    // Centred on the inner node's origin, world (80, 30), the red square spans x -20..180 and y
    // -70..130. It covers the whole intersection, so the edges seen are those of the clips.
    inner->addChild(solid(200, 200, kRed, 0, 0));
    outer->addChild(inner);
    scene->addChild(outer);
    scene->addChild(solid(10, 10, kBlue, 200, 140));  // after the pops: not clipped
    render();
    // Two points just inside opposite corners of the visible area x 80..120, y 30..70, followed by
    // one just outside each of its four sides.
    EXPECT_EQ(pixelUp(81, 31), kRed);
    EXPECT_EQ(pixelUp(118, 68), kRed);
    EXPECT_EQ(pixelUp(78, 50), kBlack);
    EXPECT_EQ(pixelUp(122, 50), kBlack);
    EXPECT_EQ(pixelUp(100, 28), kBlack);
    EXPECT_EQ(pixelUp(100, 72), kBlack);
    EXPECT_EQ(pixelUp(200, 140), kBlue);
}

TEST_F(RenderSceneDrawTest, DisjointClipsDrawNothing) {
    ClipNode* outer = ClipNode::create();
    outer->setContentSize({20, 20});
    ClipNode* inner = ClipNode::create();
    inner->setContentSize({20, 20});
    // The outer clip covers 0..20 on both axes and the inner one 100..120, so their intersection
    // is empty. An empty clip has to mean that nothing is drawn, not that clipping is off.
    inner->setPosition(100, 100);
    inner->addChild(solid(400, 400, kRed, 0, 0));
    outer->addChild(inner);
    scene->addChild(outer);
    render();
    // A step of 7 puts at least two samples on each axis inside either 20-wide clip, so red
    // leaking through one of them would be hit.
    for (int x = 0; x < kWidth; x += 7)
        for (int y = 0; y < kHeight; y += 7) ASSERT_EQ(pixelUp(x, y), kBlack) << x << "," << y;
}

TEST_F(RenderSceneDrawTest, ColourLayerFillsItsSizeWithItsColourAndOpacity) {
    scene->addChild(engine::LayerColor::create({0, 0, 255, 255}));
    auto* half = engine::LayerColor::create({255, 0, 0, 128}, 50, 40);
    // A colour layer extends up and right from its position, unlike a sprite: x 10..60 and y
    // 10..50, which leaves x 61 just outside.
    half->setPosition(10, 10);
    scene->addChild(half);
    render();
    EXPECT_EQ(pixelUp(200, 150), kBlue);
    // Red at 128 / 255 over blue: red 255 x 128 / 255 = 128, and blue 255 x 127 / 255 = 127.
    EXPECT_TRUE(near(pixelUp(30, 30), {128, 0, 127, 255}, 2));
    EXPECT_EQ(pixelUp(61, 30), kBlue);
}

TEST_F(RenderSceneDrawTest, DrawNodeShapes) {
    engine::DrawNode* shapes = engine::DrawNode::create();
    shapes->drawSolidCircle({60, 80}, 30, 0, 50, Color4F(1, 0, 0, 1));
    const engine::Vec2 triangle[3] = {{120, 40}, {200, 40}, {160, 120}};
    shapes->drawSolidPoly(triangle, 3, Color4F(0, 0, 1, 1));
    shapes->drawSegment({10, 10}, {230, 10}, 3, Color4F(1, 1, 1, 1));
    scene->addChild(shapes);
    render();
    EXPECT_EQ(pixelUp(60, 80), kRed);
    EXPECT_EQ(pixelUp(60, 108), kRed);
    // The offset from the centre is (24, 24), a distance of about 34 against a radius of 30.
    EXPECT_EQ(pixelUp(84, 104), kBlack);  // outside the disc, inside its box
    EXPECT_EQ(pixelUp(160, 60), kBlue);
    // Inside the triangle's bounding box but not in the triangle, which at y 110 has narrowed to x
    // 155..165.
    EXPECT_EQ(pixelUp(125, 110), kBlack);
    EXPECT_EQ(pixelUp(120, 10), kWhite);
    EXPECT_EQ(pixelUp(120, 15), kBlack);
}

// Turned sprites share one call; upright ones are copies of their own on this software frame
// (the two added last).
TEST_F(RenderSceneDrawTest, SpritesOfOneTextureGoOutInOneCall) {
    engine::Texture2D* texture = solidTexture(8, 8, kRed);
    for (int i = 0; i < 100; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(static_cast<float>(i * 2), 50);
        // The half degree keeps each angle off the multiples of 90. Without it i = 0 and i = 90
        // (630 degrees) would stand square to the axes, and an upright sprite gets a call of its
        // own.
        sprite->setRotation(static_cast<float>(i * 7) + 0.5f);
        sprite->setOpacity(200);
        scene->addChild(sprite);
    }
    render();
    EXPECT_EQ(frameRenderer->getLastFrameCalls(), 1u);
    // The hundred turned sprites are drawn again in one call. Blue has another texture and the
    // last sprite is upright, so each adds a call: 1 + 1 + 1 = 3.
    scene->addChild(solid(8, 8, kBlue, 50, 50));
    scene->addChild(Sprite::createWithTexture(texture));
    render();
    EXPECT_EQ(frameRenderer->getLastFrameCalls(), 3u);
}

TEST_F(RenderSceneDrawTest, OffTargetSpritesAreNotSent) {
    // One sprite lies far to the left of the target and the other above it. Zero calls means that
    // they are dropped before anything is sent, and that clearing the frame is not counted.
    scene->addChild(solid(8, 8, kRed, -100, 50));
    scene->addChild(solid(8, 8, kRed, 50, 400));
    render();
    EXPECT_EQ(frameRenderer->getLastFrameCalls(), 0u);
}

class RenderShowAllTest : public testing_support::RenderTest {
protected:
    // Keeps the base class from opening its usual target. Each test must therefore call
    // openTarget() with its own frame and design sizes before it uses the renderer.
    void SetUp() override {}
};

TEST_F(RenderShowAllTest, WiderFrameGetsBarsLeftAndRight) {
    // 240 x 160 design in a 300 x 100 frame: scale 0.625, shown 150 x 100 from x = 75.
    openTarget(300, 100, 240, 160);
    // The clear colour also fills the bars, so green marks the places that the design does not
    // reach.
    frameRenderer->setClearColor({0, 255, 0, 255});
    scene->addChild(engine::LayerColor::create({255, 0, 0, 255}));
    auto* corner = engine::LayerColor::create({0, 0, 255, 255}, 16, 16);  // 10 x 10 pixels
    scene->addChild(corner);
    render();
    // The smaller of 300 / 240 = 1.25 and 100 / 160 = 0.625 is the scale. The picture takes x
    // 75..225, and the probes stand on either side of both edges.
    EXPECT_EQ(pixel(73, 50), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(pixel(76, 50), kRed);
    EXPECT_EQ(pixel(223, 50), kRed);
    EXPECT_EQ(pixel(226, 50), (Color4B{0, 255, 0, 255}));
    // pixel() counts rows from the top of the frame. The corner layer takes the lowest 10 rows,
    // 90..99, so row 98 is blue and row 88 already red.
    EXPECT_EQ(pixel(76, 98), kBlue);  // the design's bottom-left is the frame's lower left
    EXPECT_EQ(pixel(76, 88), kRed);
}

TEST_F(RenderShowAllTest, TallerFrameGetsBarsAboveAndBelow) {
    // 240 x 160 design in a 120 x 200 frame: scale 0.5, shown 120 x 80 from y = 60.
    openTarget(120, 200, 240, 160);
    frameRenderer->setClearColor({0, 255, 0, 255});
    scene->addChild(engine::LayerColor::create({255, 0, 0, 255}));
    render();
    // Here the width decides: 120 / 240 = 0.5 against 200 / 160 = 1.25. The picture takes rows
    // 60..139, with a probe on either side of each edge.
    EXPECT_EQ(pixel(60, 58), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(pixel(60, 61), kRed);
    EXPECT_EQ(pixel(60, 138), kRed);
    EXPECT_EQ(pixel(60, 141), (Color4B{0, 255, 0, 255}));
}

}  // namespace
