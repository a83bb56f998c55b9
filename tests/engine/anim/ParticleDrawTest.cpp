// Particles drawn into a software frame: quads of the particle's size and colour tinted by
// the node, free particles left behind when the emitter moves, the batch node's texture, and
// one draw call for the whole system.
#include "ParticleFixture.h"
#include "engine/anim/ParticleBatchNode.h"
#include "engine/anim/ParticleSystemQuad.h"
#include "engine/render/RenderTestFixture.h"
#include "support/TestColours.h"

using namespace engine;
using testing_support::near;
using testing_support::plainParticles;

namespace {

using testing_support::looksLike;

using testing_support::kBlack;
using testing_support::kWhite;

class ParticleDrawTest : public testing_support::RenderTest {
protected:
    void TearDown() override {
        AutoreleasePool::instance().drain();
        RenderTest::TearDown();
    }
    // One still particle of size 20, born in the first step.
    static ParticleConfig oneParticle() {
        ParticleConfig c = testing_support::oneParticle(10);
        c.startSize = 20;
        return c;
    }
    void step(ParticleSystemQuad* system, int frames) {
        for (int i = 0; i < frames; ++i) system->update(1.0f / 60);
    }
};

}  // namespace

TEST_F(ParticleDrawTest, QuadOfTheParticlesSizeAndTint) {
    auto* system = ParticleSystemQuad::createWithConfig(oneParticle(), solidTexture(4, 4, kWhite));
    system->setPosition(120, 80);
    system->setColor({255, 0, 0});
    scene->addChild(system);
    step(system, 1);
    render();
    EXPECT_PRED2(looksLike, pixelUp(120, 80), (Color4B{255, 0, 0, 255}));
    EXPECT_PRED2(looksLike, pixelUp(128, 88), (Color4B{255, 0, 0, 255}));
    EXPECT_PRED2(looksLike, pixelUp(133, 80), kBlack);  // beyond the half size of 10
}

TEST_F(ParticleDrawTest, FreeParticlesAreLeftBehind) {
    auto* system = ParticleSystemQuad::createWithConfig(oneParticle(), solidTexture(4, 4, kWhite));
    system->setPosition(60, 80);
    scene->addChild(system);
    step(system, 1);
    system->setPosition(180, 80);
    render();
    EXPECT_PRED2(looksLike, pixelUp(60, 80), kWhite);
    EXPECT_PRED2(looksLike, pixelUp(180, 80), kBlack);
}

TEST_F(ParticleDrawTest, BatchNodeTextureAndOneDrawCall) {
    ParticleConfig c = plainParticles();
    c.sourcePositionVariance = {100, 60};
    auto* batch = ParticleBatchNode::createWithTexture(solidTexture(4, 4, kWhite));
    auto* system = ParticleSystemQuad::createWithConfig(c);
    system->setPosition(120, 80);
    batch->addChild(system);
    scene->addChild(batch);
    EXPECT_EQ(system->getTexture(), batch->getTexture());
    step(system, 60);
    render();
    EXPECT_EQ(system->getParticleCount(), 50);
    EXPECT_EQ(frameRenderer->getLastFrameCalls(), 1u);
}
