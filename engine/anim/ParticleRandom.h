// The random numbers of particle emission: a generator of their own, so that particles never
// take numbers from the game's seeded sequence (a burst of stars must not change which
// customer comes next). It starts from a fixed seed, so headless runs repeat exactly.
#pragma once

#include <cstdint>

namespace engine {

class ParticleRandom {
public:
    static void seed(uint64_t value);
    // Uniform in [-1, 1).
    static float minusOneToOne();

private:
    static uint64_t next();
    static inline uint64_t state_ = 0x5eed5eed5eed5eedULL;
};

}  // namespace engine
