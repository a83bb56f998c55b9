/*
 * Holds engine::Random to the C library's 48-bit generator, draw by draw. Both sides get the same
 * seed and must then return identical integers and doubles, so the library serves as the
 * reference. The remaining tests cover reseeding and the ranges of the values.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Seeds include negative ones and one wider than 32 bits, whose high bits srand48 ignores.
constexpr long kSeeds[] = {0, 1, 42, -1, 0x7fffffffL, static_cast<long>(0x1234567890ABCDEFLL)};

TEST(Random, MatchesTheCLibraryIntegerSequence) {
    for (const long seed : kSeeds) {
        engine::Random::seed(seed);
        srand48(seed);
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(engine::Random::next(), lrand48()) << "seed " << seed << " draw " << i;
        }
    }
}

TEST(Random, MatchesTheCLibraryWhenIntegersAndDoublesInterleave) {
    for (const long seed : kSeeds) {
        engine::Random::seed(seed);
        srand48(seed);
        for (int i = 0; i < 1000; ++i) {
            // One draw in three is a double. Both kinds advance the same state, so a double that
            // moved it differently would spoil the integers after it.
            if (i % 3 == 0) {
                ASSERT_EQ(engine::Random::nextDouble(), drand48()) << "seed " << seed;
            } else {
                ASSERT_EQ(engine::Random::next(), lrand48()) << "seed " << seed;
            }
        }
    }
}

TEST(Random, ReseedingRestartsTheSequence) {
    engine::Random::seed(7);
    const long first = engine::Random::next();
    // An extra draw moves the generator on, so the match below can come only from reseeding.
    engine::Random::next();
    engine::Random::seed(7);
    EXPECT_EQ(engine::Random::next(), first);
}

TEST(Random, ValuesStayInRange) {
    engine::Random::seed(12345);
    for (int i = 0; i < 10000; ++i) {
        const long n = engine::Random::next();
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 1L << 31);
        const double d = engine::Random::nextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

}  // namespace
