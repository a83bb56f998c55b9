// The hero skeleton drawn into a software frame: region quads where the pose puts them,
// trimmed and turned regions, the node's clockwise rotation against the skeleton's
// counter-clockwise bones, and slot and node colour and opacity.
#include <memory>

#include "SkeletonFixture.h"
#include "engine/anim/AtlasReader.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/render/RenderTestFixture.h"
#include "support/TempDir.h"
#include "support/TestColours.h"

using namespace engine;
using testing_support::animFixture;
using testing_support::near;

namespace {

using testing_support::kBlack;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;
using testing_support::kWhite;

using testing_support::looksLike;

// The page of hero.atlas: body red, arm_a green, arm_b (turned) blue at the picture's left
// half and white at its right half.
Texture2D* heroPage() {
    Image image(64, 64);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 20; ++x) image.setPixel(x, y, kRed);
    for (int y = 0; y < 10; ++y)
        for (int x = 20; x < 60; ++x) image.setPixel(x, y, kGreen);
    // Turned a quarter clockwise, the picture's left end is at the top of its page region.
    for (int y = 10; y < 60; ++y)
        for (int x = 20; x < 30; ++x) image.setPixel(x, y, y < 35 ? kBlue : kWhite);
    return Texture2D::createWithImage(image);
}

class SkeletonDrawTest : public testing_support::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        std::string fault;
        auto atlasData =
            parseAtlas(testing_support::readFile(animFixture("hero.atlas")), "hero.atlas", fault);
        ASSERT_TRUE(atlasData) << fault;
        auto atlas = std::make_shared<Atlas>(std::move(*atlasData));
        atlas->setPageTexture(0, heroPage());
        auto data = loadSkeletonJson(animFixture("hero.json"), 1, fault);
        ASSERT_TRUE(data) << fault;
        auto resource = SkeletonResource::assemble(data, atlas, "hero.atlas", fault);
        ASSERT_TRUE(resource) << fault;
        hero = SkeletonAnimation::createWithResource(resource);
        hero->setPosition(120, 40);
        scene->addChild(hero);
    }
    void TearDown() override {
        hero = nullptr;
        AutoreleasePool::instance().drain();
        RenderTest::TearDown();
    }
    void poseAt(const char* animation, float time) {
        hero->setAnimation(0, animation, false);
        hero->update(time);
    }

    SkeletonAnimation* hero = nullptr;
};

}  // namespace

TEST_F(SkeletonDrawTest, SetupPoseWithATrimmedRegion) {
    render();
    EXPECT_PRED2(looksLike, pixelUp(120, 65), kRed);    // body: 20 x 50 above the origin
    EXPECT_PRED2(looksLike, pixelUp(160, 60), kGreen);  // arm_a from x 20 to 60, y 15 to 25
    EXPECT_PRED2(looksLike, pixelUp(135, 60), kBlack);  // the trimmed-off start of arm_a
}

TEST_F(SkeletonDrawTest, BoneTurnedCounterClockwisePointsUp) {
    poseAt("swing", 1);  // arm at (15, 10) turned +90, showing the turned arm_b
    render();
    EXPECT_PRED2(looksLike, pixelUp(135, 60), kBlue);   // near the bone: the picture's left end
    EXPECT_PRED2(looksLike, pixelUp(135, 95), kWhite);  // far up the bone: its right end
    EXPECT_PRED2(looksLike, pixelUp(160, 60), kBlack);  // nothing left pointing right
}

TEST_F(SkeletonDrawTest, NodeRotationIsClockwise) {
    hero->setPosition(120, 100);
    hero->setRotation(90);  // clockwise: the arm that pointed right now points down
    render();
    EXPECT_PRED2(looksLike, pixelUp(140, 60), kGreen);
    EXPECT_PRED2(looksLike, pixelUp(160, 60), kBlack);
}

TEST_F(SkeletonDrawTest, NodeOpacityAndColourTintTheSlots) {
    hero->setOpacity(128);
    render();
    EXPECT_PRED2(looksLike, pixelUp(120, 65), (Color4B{128, 0, 0, 255}));
    hero->setOpacity(255);
    hero->setColor({0, 255, 255});
    render();
    EXPECT_PRED2(looksLike, pixelUp(120, 65), kBlack);
    EXPECT_PRED2(looksLike, pixelUp(160, 60), kGreen);
}

TEST_F(SkeletonDrawTest, SlotColourKeysTintTheirAttachment) {
    poseAt("swing", 2);  // body keyed to ff000080: half-transparent red
    render();
    EXPECT_PRED2(looksLike, pixelUp(120, 65), (Color4B{128, 0, 0, 255}));
}
