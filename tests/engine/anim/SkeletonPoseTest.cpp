// Poses of the hero skeleton at chosen times: linear and Bezier rotation, translation, scale,
// a stepped attachment switch, a colour key; world transforms counter-clockwise and y up; the
// quads of trimmed and turned regions.
#include <gtest/gtest.h>

#include <cmath>

#include "SkeletonFixture.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonCurve.h"
#include "engine/anim/SkeletonQuads.h"

using namespace engine;

namespace {

class SkeletonPose : public ::testing::Test {
protected:
    void poseAt(const char* animation, float time) {
        skeleton.setToSetupPose();
        skeleton.applyAnimation(*hero->getData()->findAnimation(animation), time);
        skeleton.updateWorldTransform();
    }
    const SkeletonBone& bone(const char* name) { return *skeleton.findBone(name); }
    std::string shown(const char* slot) {
        const RegionAttachment* a = skeleton.findSlot(slot)->attachment;
        return a ? a->name : "(none)";
    }

    std::shared_ptr<SkeletonResource> hero = testing_support::loadHero();
    Skeleton skeleton{hero->getData()};
};

}  // namespace

struct RotateCase {
    float time;
    float angle;
};

class SkeletonRotate : public SkeletonPose, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(SkeletonRotate, ArmAngle) {
    poseAt("swing", GetParam().time);
    EXPECT_NEAR(bone("arm").rotation, GetParam().angle, 1e-3);
}

// 0..1 s linear 0 -> 90; 1..2 s Bezier (0.25, 0, 0.25, 1) 90 -> 0, whose parameter 1/2 lies at
// time 0.375 * 0.5 + 0.125 = 0.3125 and value 0.375 * 1 + 0.125 = 0.5 of the way.
INSTANTIATE_TEST_SUITE_P(Keys, SkeletonRotate,
                         ::testing::Values(RotateCase{0, 0}, RotateCase{0.5f, 45},
                                           RotateCase{1, 90}, RotateCase{1.3125f, 45},
                                           RotateCase{2, 0}, RotateCase{5, 0}));

TEST_F(SkeletonPose, BezierIsNotLinear) {
    // Ease in: early in the span the value has moved less than the time.
    const SkeletonCurve curve = SkeletonCurve::bezier(0.25f, 0, 0.25f, 1);
    EXPECT_NEAR(curve.apply(0.3125f), 0.5f, 1e-4);
    EXPECT_LT(curve.apply(0.1f), 0.1f + 0.2f);
    EXPECT_FLOAT_EQ(SkeletonCurve{SkeletonCurve::Kind::STEPPED}.apply(0.99f), 0);
}

TEST_F(SkeletonPose, SteppedRotationHoldsUntilTheNextKey) {
    poseAt("jump", 0.99f);
    EXPECT_FLOAT_EQ(bone("arm").rotation, 0);
    poseAt("jump", 1);
    EXPECT_FLOAT_EQ(bone("arm").rotation, 30);
}

TEST_F(SkeletonPose, TranslateAddsToSetupAndScaleMultiplies) {
    poseAt("swing", 0.5f);
    EXPECT_FLOAT_EQ(bone("arm").x, 12.5f);
    EXPECT_FLOAT_EQ(bone("arm").y, 15);
    poseAt("swing", 1);
    EXPECT_FLOAT_EQ(bone("hand").scaleX, 1.5f);
    EXPECT_FLOAT_EQ(bone("hand").scaleY, 2);
}

TEST_F(SkeletonPose, WorldTransformIsCounterClockwiseYUp) {
    poseAt("swing", 0.5f);  // arm at (12.5, 15) turned 45 degrees
    const float h = 50 * std::sqrt(0.5f);
    EXPECT_NEAR(bone("hand").worldX, 12.5f + h, 1e-3);
    EXPECT_NEAR(bone("hand").worldY, 15 + h, 1e-3);
    EXPECT_NEAR(bone("hand").getWorldRotation(), 45, 1e-3);
}

TEST_F(SkeletonPose, AttachmentSwitchIsStepped) {
    const std::pair<float, const char*> expected[] = {
        {0, "arm_a"}, {0.999f, "arm_a"}, {1, "arm_b"}, {1.49f, "arm_b"}, {1.5f, "(none)"}};
    for (const auto& [time, name] : expected) {
        poseAt("swing", time);
        EXPECT_EQ(shown("arm"), name) << "at " << time;
    }
    poseAt("idle", 0.2f);  // keys no attachment: the setup one shows
    EXPECT_EQ(shown("arm"), "arm_a");
}

TEST_F(SkeletonPose, ColourKeysInterpolate) {
    poseAt("swing", 1);
    const SkeletonColor c = skeleton.findSlot("body")->color;
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_NEAR(c.g, 0.5f, 1e-5);
    EXPECT_NEAR(c.a, (1 + 128 / 255.0f) / 2, 1e-5);
}

TEST_F(SkeletonPose, TrimmedRegionKeepsItsPlaceInTheBox) {
    skeleton.setToSetupPose();
    skeleton.updateWorldTransform();
    const SkeletonSlot& arm = *skeleton.findSlot("arm");
    const AtlasRegion& region = *hero->regionOf(*arm.attachment);
    const SkeletonQuad quad = regionQuad(bone("arm"), *arm.attachment, region, {64, 64});
    // 10 transparent columns were trimmed off the left: the quad starts 10 into the box.
    EXPECT_FLOAT_EQ(quad.corners[0].x, 10 + 10);
    EXPECT_FLOAT_EQ(quad.corners[0].y, 20 - 5);
    EXPECT_FLOAT_EQ(quad.corners[2].x, 10 + 50);
    EXPECT_FLOAT_EQ(quad.u[0], 20 / 64.0f);
    EXPECT_FLOAT_EQ(quad.v[0], 10 / 64.0f);  // bottom row of the region
    EXPECT_FLOAT_EQ(quad.v[2], 0);
}

TEST_F(SkeletonPose, TurnedBoneAndTurnedRegion) {
    poseAt("swing", 1);  // arm at (15, 10) turned 90: it points up; shows arm_b (turned)
    const SkeletonSlot& arm = *skeleton.findSlot("arm");
    const SkeletonQuad quad =
        regionQuad(bone("arm"), *arm.attachment, *hero->regionOf(*arm.attachment), {64, 64});
    EXPECT_NEAR(quad.corners[0].x, 15 + 5, 1e-4);  // bottom-left of the picture: right of bone
    EXPECT_NEAR(quad.corners[0].y, 10, 1e-4);
    EXPECT_NEAR(quad.corners[2].y, 10 + 50, 1e-4);  // the far end is up
    // Stored a quarter turn clockwise: the picture's bottom-left is the region's top-left.
    EXPECT_FLOAT_EQ(quad.u[0], 20 / 64.0f);
    EXPECT_FLOAT_EQ(quad.v[0], 10 / 64.0f);
    EXPECT_FLOAT_EQ(quad.u[2], 30 / 64.0f);
    EXPECT_FLOAT_EQ(quad.v[2], 60 / 64.0f);
}

TEST_F(SkeletonPose, BoundsOfTheSetupPose) {
    skeleton.setToSetupPose();
    skeleton.updateWorldTransform();
    const Rect box = skeletonBounds(skeleton, *hero);
    EXPECT_FLOAT_EQ(box.getMinX(), -10);  // body, 20 wide around x 0
    EXPECT_FLOAT_EQ(box.getMinY(), 0);
    EXPECT_FLOAT_EQ(box.getMaxX(), 60);  // arm from x 10 + 10 to 10 + 50
    EXPECT_FLOAT_EQ(box.getMaxY(), 50);
}
