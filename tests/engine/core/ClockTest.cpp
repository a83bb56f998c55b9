/*
 * Checks a process-wide clock that either follows system time plus an offset or stands at a
 * virtual time moved by hand. The tests switch its mode, advance it and read it back as fractional
 * seconds, whole seconds and local calendar time. They share the one instance, so each must leave
 * it in real mode with no offset.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>
#include <chrono>
#include <cmath>

namespace {

// An independent reading to compare with, in seconds since the epoch with the fraction kept.
double systemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

class ClockTest : public testing::Test {
protected:
    // Drops virtual time and any offset from advance(), which would otherwise carry over into the
    // next test.
    void TearDown() override { clock.setReal(); }
    engine::Clock& clock = engine::Clock::instance();
};

TEST_F(ClockTest, RealByDefaultAndFollowsSystemTime) {
    EXPECT_FALSE(clock.isVirtual());
    // The two clocks are read at slightly different moments, hence the tolerance of a second.
    EXPECT_NEAR(clock.now(), systemNow(), 1.0);
}

TEST_F(ClockTest, VirtualTimeMovesOnlyWhenAdvanced) {
    clock.setVirtual(1'700'000'000.25);
    EXPECT_TRUE(clock.isVirtual());
    EXPECT_DOUBLE_EQ(clock.now(), 1'700'000'000.25);
    clock.advance(1.0 / 60.0);
    clock.advance(3600);
    EXPECT_DOUBLE_EQ(clock.now(), 1'700'000'000.25 + 1.0 / 60.0 + 3600);
    EXPECT_EQ(clock.nowSeconds(), 1'700'003'600);
}

// The -0.5 case tells rounding down from truncation: it must give -1, where a plain cast to an
// integer would give 0.
TEST_F(ClockTest, WholeSecondsRoundDown) {
    struct Case {
        double epoch;
        int64_t seconds;
    };
    for (const Case& c :
         {Case{0.0, 0}, Case{59.999, 59}, Case{-0.5, -1}, Case{4e9 + 0.7, 4'000'000'000}}) {
        clock.setVirtual(c.epoch);
        EXPECT_EQ(clock.nowSeconds(), c.seconds) << c.epoch;
    }
}

// Absurd times are held at the ends of the kept range, so whole seconds always fit an int64.
TEST_F(ClockTest, TimesOutsideTheRangeAreHeldAtItsEnds) {
    const struct {
        double start, step, expected;
    } cases[] = {
        {1e20, 0, engine::Clock::kLatest},
        {-1e12, 0, engine::Clock::kEarliest},
        {std::nan(""), 0, 0},
        {1'700'000'000, 1e300, engine::Clock::kLatest},
        {1'700'000'000, -1e300, engine::Clock::kEarliest},
        {engine::Clock::kLatest, 1, engine::Clock::kLatest},
    };
    // A step of 0 tests the limit in setVirtual(), a huge step the one in advance(). NaN has no
    // nearer end and becomes 0.
    for (const auto& c : cases) {
        clock.setVirtual(c.start);
        clock.advance(c.step);
        EXPECT_EQ(clock.now(), c.expected) << c.start << " " << c.step;
        EXPECT_EQ(clock.nowSeconds(), static_cast<int64_t>(c.expected));
    }
    // The limit holds for the offset in real mode as well.
    clock.setReal();
    clock.advance(1e300);
    EXPECT_EQ(clock.nowSeconds(), static_cast<int64_t>(engine::Clock::kLatest));
}

TEST_F(ClockTest, AdvanceInRealModeIsAnOffset) {
    clock.advance(86400);
    EXPECT_FALSE(clock.isVirtual());
    EXPECT_NEAR(clock.now(), systemNow() + 86400, 1.0);
    clock.setReal();
    EXPECT_NEAR(clock.now(), systemNow(), 1.0);
}

TEST_F(ClockTest, LocalTimeIsNowInTheLocalZone) {
    clock.setVirtual(1'700'000'000.9);
    const std::time_t seconds = 1'700'000'000;
    std::tm expected{};
    localtime_r(&seconds, &expected);
    const std::tm local = clock.localTime();
    EXPECT_EQ(local.tm_year, expected.tm_year);
    EXPECT_EQ(local.tm_mon, expected.tm_mon);
    EXPECT_EQ(local.tm_mday, expected.tm_mday);
    EXPECT_EQ(local.tm_hour, expected.tm_hour);
    EXPECT_EQ(local.tm_min, expected.tm_min);
    EXPECT_EQ(local.tm_sec, expected.tm_sec);
}

}  // namespace
