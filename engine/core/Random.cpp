// x' = (a * x + c) mod 2^48 with the drand48 constants.
#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {

constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kMask = (1ULL << 48) - 1;
constexpr uint64_t kSeedLowBits = 0x330E;

}  // namespace

void Random::seed(long value) {
    // Narrowing to 32 bits first makes seed -1 give 0xFFFFFFFF whatever the width of long.
    const auto high = static_cast<uint64_t>(static_cast<uint32_t>(value));
    state_ = (high << 16) | kSeedLowBits;
}

uint64_t Random::step() {
    // The product wraps modulo 2^64, which leaves its low 48 bits correct.
    state_ = (kMultiplier * state_ + kIncrement) & kMask;
    return state_;
}

long Random::next() {
    return static_cast<long>(step() >> 17);
}

double Random::nextDouble() {
    // 48 bits fit a double exactly, so the result stays below 1.
    return std::ldexp(static_cast<double>(step()), -48);
}

}  // namespace engine
