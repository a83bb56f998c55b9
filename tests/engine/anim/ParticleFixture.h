// Shared by the particle tests: a plain configuration to vary case by case.
#pragma once

#include "engine/anim/ParticleConfig.h"

namespace testing_support {

// 100 particles living 2 s each, emitted for 1 s, no variance, no motion, white, size 10.
inline engine::ParticleConfig plainParticles() {
    engine::ParticleConfig c;
    c.maxParticles = 100;
    c.duration = 1;
    c.lifespan = 2;
    c.startColor = c.finishColor = {1, 1, 1, 1};
    c.startSize = 10;
    return c;
}

// Exactly one particle, born in the first 1/60 s step, living `lifespan` seconds (the rate is
// maxParticles / lifespan, so a long life needs a large pool to emit at once).
inline engine::ParticleConfig oneParticle(float lifespan) {
    engine::ParticleConfig c = plainParticles();
    c.lifespan = lifespan;
    c.maxParticles = static_cast<int>(60 * lifespan);
    c.duration = 1.0f / 60;
    return c;
}

}  // namespace testing_support
