// The game's random numbers: the 48-bit linear congruential generator of the C library's
// drand48 family, with the same constants and seeding, so a seed gives the same game on every
// platform (the C library's own generator is not the same everywhere, nor ours to reseed).
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    // Like srand48: the high 32 bits of the state come from the seed's low 32 bits.
    static void seed(long value);
    // Like lrand48: a non-negative integer below 2^31.
    static long next();
    // Like drand48: uniform in [0, 1).
    static double nextDouble();
    // Back to the state a new process starts in, so each test draws what it would draw alone.
    static void resetForTests() { state_ = 0; }

private:
    static uint64_t step();
    static inline uint64_t state_ = 0;
};

}  // namespace engine
