// Frame animations: frames named by a pattern, the animation cache, and the Animate action
// showing frame k from k x 0.1 s on, once, keeping the last frame (or restoring the first).
#include "engine/render/Animate.h"

#include "engine/render/AnimationCache.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/render/Sprite.h"

using engine::Animate;
using engine::Animation;
using engine::AnimationCache;
using engine::SpriteFrameCache;

namespace {

// Steps the director by sixtieths of a second and checks which sprite frame is on show. SetUp
// registers three frames, walk_01.png to walk_03.png, and runs the scene; tests build animations
// from that name pattern, run them on a sprite and count loop turns. At 0.1 s a frame, a picture
// lasts six turns and the whole animation eighteen. The frame and animation caches are shared
// singletons, so TearDown empties the animation cache before the base fixture finishes.
class RenderAnimateTest : public testing_support::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        for (int i = 1; i <= 3; ++i) {
            // This local hides the frame() method inside the loop; the call after the loop means
            // the method again.
            auto* frame = engine::SpriteFrame::createWithTexture(
                solidTexture(4, 4, {static_cast<uint8_t>(i * 60), 0, 0, 255}), {});
            char name[32];
            std::snprintf(name, sizeof name, "walk_%02d.png", i);
            SpriteFrameCache::instance().addSpriteFrame(frame, name);
        }
        engine::Director::instance().runWithScene(scene.get());
        frame();
    }
    void TearDown() override {
        AnimationCache::instance().removeAllAnimations();
        RenderTest::TearDown();
    }
    static void frame() { engine::Director::instance().mainLoop(1.0f / 60); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static engine::SpriteFrame* walk(int i) {
        char name[32];
        std::snprintf(name, sizeof name, "walk_%02d.png", i);
        return SpriteFrameCache::instance().getSpriteFrameByName(name);
    }
};

TEST_F(RenderAnimateTest, PatternTakesFramesUntilTheFirstMissingName) {
    // Up to 98 names are allowed, but walk_04.png is missing, so the search stops at three frames,
    // lasting 3 x 0.1 = 0.3 s. With no first frame the result is null, not an empty animation.
    Animation* animation = Animation::createWithFrameNamePattern("walk_%02d.png", 1, 98);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getFrames().size(), 3u);
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
    EXPECT_NEAR(animation->getDuration(), 0.3f, 1e-6);
    EXPECT_EQ(Animation::createWithFrameNamePattern("run_%02d.png", 1, 98), nullptr);
}

TEST_F(RenderAnimateTest, CacheKeepsAnimationsByName) {
    AnimationCache& cache = AnimationCache::instance();
    Animation* animation = Animation::createWithFrameNamePattern("walk_%02d.png", 1, 3);
    cache.addAnimation(animation, "ANI_WALK");
    // Draining drops the pool's reference, so the animation lives on only if the cache holds one
    // of its own.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(cache.getAnimation("ANI_WALK"), animation);
    cache.removeAnimation("ANI_WALK");
    EXPECT_EQ(cache.getAnimation("ANI_WALK"), nullptr);
}

TEST_F(RenderAnimateTest, ShowsEachFrameForItsTenthOfASecondOnce) {
    // Starts on the last picture, so seeing the first one after a single turn proves that the
    // action set it.
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(walk(3));
    scene->addChild(sprite);
    sprite->runAction(
        Animate::create(Animation::createWithFrameNamePattern("walk_%02d.png", 1, 3)));
    frame();
    EXPECT_TRUE(sprite->isFrameDisplayed(walk(1)));
    frames(4);  // 5/60 s
    EXPECT_TRUE(sprite->isFrameDisplayed(walk(1)));
    // The sixth turn reaches 6/60 = 0.1 s, and that exact moment already belongs to the second
    // picture.
    frame();  // 0.1 s
    EXPECT_TRUE(sprite->isFrameDisplayed(walk(2)));
    frames(6);  // 0.2 s
    EXPECT_TRUE(sprite->isFrameDisplayed(walk(3)));
    frames(6);  // 0.3 s: done, the last frame stays
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(sprite->isFrameDisplayed(walk(3)));
}

TEST_F(RenderAnimateTest, RestoresTheOriginalFrameWhenAsked) {
    engine::Sprite* sprite =
        engine::Sprite::createWithTexture(solidTexture(4, 4, {0, 0, 255, 255}));
    // Held by a counted reference, so the frame can still be compared after the sprite has shown
    // others.
    engine::RefPtr<engine::SpriteFrame> before = sprite->getSpriteFrame();
    Animation* animation = Animation::createWithFrameNamePattern("walk_%02d.png", 1, 3);
    animation->setRestoreOriginalFrame(true);
    scene->addChild(sprite);
    sprite->runAction(Animate::create(animation));
    frames(3);
    EXPECT_TRUE(sprite->isFrameDisplayed(walk(1)));
    // 23 turns in total are about 0.38 s, past the end at 0.3 s, when the original frame has to be
    // back.
    frames(20);
    EXPECT_TRUE(sprite->isFrameDisplayed(before.get()));
}

TEST_F(RenderAnimateTest, ReversePlaysBackwards) {
    engine::Sprite* sprite = engine::Sprite::create();
    scene->addChild(sprite);
    auto* forwards = Animate::create(Animation::createWithFrameNamePattern("walk_%02d.png", 1, 3));
    sprite->runAction(forwards->reverse());
    frame();
    EXPECT_TRUE(sprite->isFrameDisplayed(walk(3)));
    // 21 turns are 0.35 s, so the reversed action has ended and its last picture, the first of the
    // walk, remains.
    frames(20);
    EXPECT_TRUE(sprite->isFrameDisplayed(walk(1)));
}

TEST_F(RenderAnimateTest, EmptyAnimationMakesNoAction) {
    // An animation without frames gives null, as a null animation does, so callers must check
    // before running the result.
    EXPECT_EQ(Animate::create(Animation::create()), nullptr);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

}  // namespace
