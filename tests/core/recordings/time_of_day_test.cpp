/*
 * Tests that AddOneSecond carries seconds into minutes and hours, and that TimeOfDayDiff gives
 * signed seconds.
 */
#include <gtest/gtest.h>

#include "core/recordings/time_of_day.h"

namespace joltscope {
namespace {

TEST(TimeOfDay, AddOneSecondCarriesWithoutWrappingTheHour) {
    struct Case {
        TimeOfDay from, to;
    };
    for (const Case& c : {Case{{10, 0, 0}, {10, 0, 1}}, Case{{10, 0, 59}, {10, 1, 0}},
                          Case{{10, 59, 59}, {11, 0, 0}}, Case{{23, 59, 59}, {24, 0, 0}}}) {
        const TimeOfDay next = AddOneSecond(c.from);
        EXPECT_EQ(next, c.to) << int(next.hour) << ":" << int(next.minute) << ":"
                              << int(next.second);
    }
}

TEST(TimeOfDay, DiffIsSignedSeconds) {
    EXPECT_EQ(TimeOfDayDiff({10, 0, 0}, {9, 59, 59}), 1);
    EXPECT_EQ(TimeOfDayDiff({9, 59, 59}, {10, 0, 0}), -1);
    // The result is the first time minus the second, and hour 24 counts in full: 24 · 3600 =
    // 86400.
    EXPECT_EQ(TimeOfDayDiff({24, 0, 0}, {0, 0, 0}), 86400);
    EXPECT_EQ(TimeOfDayDiff({12, 30, 15}, {12, 30, 15}), 0);
}

} // namespace
} // namespace joltscope
