// SplitMix64: tiny, fast and good enough for where sparks fly.
#include "engine/anim/ParticleRandom.h"

namespace engine {

void ParticleRandom::seed(uint64_t value) {
    state_ = value;
}

uint64_t ParticleRandom::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

float ParticleRandom::minusOneToOne() {
    // The top 24 bits make every float step in [0, 1) equally likely.
    const float unit = static_cast<float>(next() >> 40) / static_cast<float>(1 << 24);
    return unit * 2 - 1;
}

}  // namespace engine
