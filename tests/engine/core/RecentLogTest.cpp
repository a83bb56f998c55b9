// [core][RecentLog] a log of recent entries keeps the newest ones in order and never grows past
// its size.
#include "engine/core/RecentLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RecentLog, KeepsTheNewestEntriesInOrderAndStaysBounded) {
    const struct {
        int appended;
        size_t keep;
        size_t expectedSize;
        int expectedFirst;
    } cases[] = {
        {3, 8, 3, 0},     // below the size: everything
        {8, 8, 8, 0},     // exactly full
        {9, 8, 5, 4},     // one past: the oldest half goes, the newest stays
        {100, 8, 8, 92},  // halved again and again: the last eight
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appended);
        std::vector<int> log;
        for (int i = 0; i < c.appended; ++i) engine::appendRecent(log, i, c.keep);
        EXPECT_LE(log.size(), c.keep);
        EXPECT_EQ(log.size(), c.expectedSize);
        EXPECT_EQ(log.front(), c.expectedFirst);
        EXPECT_EQ(log.back(), c.appended - 1);
        for (size_t i = 1; i < log.size(); ++i) EXPECT_EQ(log[i], log[i - 1] + 1);
    }
}

TEST(RecentLog, AWholeDayOfRecordsStaysAtItsSize) {
    std::vector<std::string> log;
    for (int i = 0; i < 100000; ++i) engine::appendRecent(log, "call " + std::to_string(i));
    EXPECT_LE(log.size(), engine::kRecentLogSize);
    EXPECT_EQ(log.back(), "call 99999");
}

}  // namespace
