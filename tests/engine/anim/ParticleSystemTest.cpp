// Particle systems in a running scene: the count emitted in the first second, the end of
// emission, removal once the last particle dies, motion of both emitter kinds, free and
// relative positions, stop and reset, and repeatable random numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "ParticleFixture.h"
#include "SkeletonFixture.h"
#include "engine/anim/ParticleBatchNode.h"
#include "engine/anim/ParticleRandom.h"
#include "engine/anim/ParticleSystemQuad.h"
#include "support/LogCapture.h"
#include "support/RunningScene.h"

using namespace engine;
using testing_support::plainParticles;

namespace {

// Advances particle systems frame by frame and compares counts, positions and lifetimes with
// figures worked out by hand. Most tests vary a plain config, put a system in the scene with
// add(), and call frames(), where 60 frames make one second. Expected counts follow from
// maxParticles / lifespan, limited by the emission time and the size of the pool. The
// seeded-random test steps a bare emitter instead, and the batch test puts its system under a
// batch node.
class ParticleSystemTest : public testing_support::RunningSceneTest {
protected:
    void TearDown() override {
        RunningSceneTest::TearDown();
        // Drained after the scene fixture is torn down, so that whatever the teardown autoreleases
        // is let go as well.
        AutoreleasePool::instance().drain();
    }
    // The returned pointer is for looking only: a system that removes itself from the scene may be
    // gone afterwards.
    ParticleSystemQuad* add(const ParticleConfig& config) {
        ParticleSystemQuad* system = ParticleSystemQuad::createWithConfig(config);
        scene->addChild(system);
        return system;
    }
};

}  // namespace

TEST_F(ParticleSystemTest, EmitsRateTimesTheFirstSecond) {
    ParticleSystemQuad* system = add(plainParticles());  // 100 / 2 s = 50 per second
    // 30 frames are 0.5 s, and 0.5 s at 50 per second gives 25 particles.
    frames(30);
    EXPECT_EQ(system->getParticleCount(), 25);
    EXPECT_TRUE(system->isActive());
    frames(30);
    EXPECT_EQ(system->getParticleCount(), 50);
    EXPECT_FALSE(system->isActive());  // the 1 s duration is over
    frames(30);
    EXPECT_EQ(system->getParticleCount(), 50);  // none has died yet
}

TEST_F(ParticleSystemTest, RemovesItselfWhenTheLastParticleDies) {
    ParticleSystemQuad* system = add(plainParticles());
    system->setAutoRemoveOnFinish(true);
    // 170 frames are about 2.83 s, just short of the last death at about 3 s; the 12 frames below
    // bring it to 182, about 3.03 s.
    frames(170);  // the last particle was born at 1 s and lives 2 s
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_GT(system->getParticleCount(), 0);
    frames(12);
    // Asks the scene rather than the system, which may no longer exist.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, WithoutAutoRemoveAFinishedSystemStays) {
    add(plainParticles());
    frames(200);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(ParticleSystemTest, ForeverKeepsAFullSystem) {
    ParticleConfig c = plainParticles();
    c.duration = -1;
    c.lifespan = 0.5f;  // 200 per second, but never more than 100 alive
    ParticleSystemQuad* system = add(c);
    // Two seconds cover four lifespans, so the count is checked after particles have died and been
    // replaced, not just after the first filling.
    frames(120);
    EXPECT_EQ(system->getParticleCount(), 100);
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemTest, StopAndReset) {
    ParticleSystemQuad* system = add(plainParticles());
    frames(30);
    system->stopSystem();
    frames(30);
    // The oldest particle is about 1 s old and lives 2 s, so the 25 born before the stop are all
    // still there and none has been added.
    EXPECT_EQ(system->getParticleCount(), 25);
    system->resetSystem();
    // Reset empties the system at once, without waiting for a frame, and emission then starts over
    // at the same rate.
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_TRUE(system->isActive());
    frames(30);
    EXPECT_EQ(system->getParticleCount(), 25);
}

TEST_F(ParticleSystemTest, GravityEmitterThrowsAndPulls) {
    ParticleConfig c = testing_support::oneParticle(10);
    c.angle = 90;
    c.speed = 100;
    c.gravity = {0, -100};
    ParticleSystemQuad* system = add(c);
    system->setPosition(100, 100);
    frames(31);  // born, then 0.5 s of flight
    const Particle& p = system->getEmitter().getParticles().at(0);
    EXPECT_EQ(p.origin, Vec2(100, 100));
    EXPECT_NEAR(p.offset.x, 0, 1e-3);
    // The formula gives 50 - 12.5 = 37.5. The tolerance of 1 leaves room for the error of stepping
    // the motion in 1/60 s pieces, while the velocity, 100 - 100 * 0.5 = 50, changes evenly and
    // can be held much tighter.
    EXPECT_NEAR(p.offset.y, 100 * 0.5f - 0.5f * 100 * 0.25f, 1);  // up, slowing down
    EXPECT_NEAR(p.velocity.y, 50, 1e-2);
}

TEST_F(ParticleSystemTest, RadialEmitterCirclesInward) {
    ParticleConfig c = testing_support::oneParticle(1);
    c.emitter = ParticleConfig::Emitter::RADIAL;
    c.maxRadius = 50;
    c.minRadius = 0;
    c.rotatePerSecond = 90;  // counter-clockwise
    ParticleSystemQuad* system = add(c);
    frames(1);
    EXPECT_NEAR(system->getEmitter().getParticles().at(0).offset.x, 50, 1e-3);
    frames(30);
    const Vec2 offset = system->getEmitter().getParticles().at(0).offset;
    // Halfway through its 1 s life the radius has shrunk from 50 to 25 and the angle has grown
    // from 0 to 45 degrees, so x and y are both about 17.68.
    const float expected = 25 * std::sqrt(0.5f);
    EXPECT_NEAR(offset.x, expected, 1e-2);
    EXPECT_NEAR(offset.y, expected, 1e-2);
}

TEST_F(ParticleSystemTest, FreeParticlesStayWhereTheyWereBorn) {
    ParticleConfig c = plainParticles();
    c.maxParticles = 2;
    c.lifespan = 4;  // one particle every 2 s
    c.duration = -1;
    ParticleSystemQuad* free = add(c);
    c.positionType = ParticlePositionType::RELATIVE;
    ParticleSystemQuad* relative = add(c);
    free->setPosition(10, 0);
    relative->setPosition(10, 0);
    frames(120);  // the first particle is born 2 s in, after the 120th frame
    free->setPosition(50, 0);
    relative->setPosition(50, 0);
    frames(1);
    // A free particle keeps the node position of its birth, whereas a relative one has a zero
    // origin and so follows the node.
    EXPECT_EQ(free->getEmitter().getParticles().at(0).origin, Vec2(10, 0));
    EXPECT_EQ(relative->getEmitter().getParticles().at(0).origin, Vec2(0, 0));
}

TEST_F(ParticleSystemTest, SeededRandomRepeats) {
    std::string fault;
    ParticleConfig c = *loadParticleConfig(testing_support::animFixture("sparks.plist"), fault);
    auto run = [&] {
        // The generator is shared, so each run must seed it again; otherwise the second run would
        // carry on from where the first left off.
        ParticleRandom::seed(7);
        ParticleEmitter emitter(c);
        for (int i = 0; i < 30; ++i) emitter.update(1.0f / 60, {});
        return emitter.getParticles();
    };
    const std::vector<Particle> first = run(), second = run();
    ASSERT_EQ(first.size(), second.size());
    // Two particles are needed because first[1] is read below.
    ASSERT_GT(first.size(), 1u);
    EXPECT_EQ(first.back().offset, second.back().offset);
    EXPECT_NE(first[0].velocity, first[1].velocity);  // the variances do vary
}

TEST_F(ParticleSystemTest, MissingTextureIsLoggedAndTheSystemStillRuns) {
    testing_support::LogCapture log;
    ParticleSystemQuad* system =
        ParticleSystemQuad::create(testing_support::animFixture("sparks.plist"));
    ASSERT_TRUE(system);
    // A texture that cannot be loaded is only logged, and the system is still created; an
    // unreadable config, tried next, gives null.
    EXPECT_TRUE(log.has({"sparks.plist", "texture 'spark.png' could not be loaded",
                         "embedded textureImageData is not read"}));
    EXPECT_EQ(ParticleSystemQuad::create("particle/none.plist"), nullptr);
    EXPECT_TRUE(log.has({"particle/none.plist: "}));
}

TEST_F(ParticleSystemTest, BurstsInABatchNodeRemoveThemselves) {
    ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(nullptr, 500);
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->getCapacity(), 500);
    ParticleSystemQuad* burst = ParticleSystemQuad::createWithConfig(plainParticles());
    burst->setAutoRemoveOnFinish(true);
    batch->addChild(burst, 0);
    scene->addChild(batch);
    // 200 frames are about 3.33 s, past the last death at about 3 s. The burst must leave the
    // batch node, its actual parent, rather than the scene.
    frames(200);
    EXPECT_EQ(batch->getChildrenCount(), 0u);
}
