/*
 * Checks how an instant, a fraction of a day, converts to and from milliseconds of the day, splits
 * into clock parts and prints as clock text, with 1.0 read as hour 24 of the same day.
 */
#include <gtest/gtest.h>

#include "core/display/instant.h"

namespace joltscope {
namespace {

TEST(ClockTimeOfInstant, SplitsAnInstantIntoClockParts) {
    // Negative instants are expected to read as midnight. The last case expects 0 ms, not 999, so
    // an instant a hair below a whole second still reads as that second.
    const struct {
        double instant;
        ClockTime expected;
    } cases[] = {
        {InstantOfMilliseconds(MillisecondsOfDay(10, 5, 3, 750)), {10, 5, 3, 750}},
        {InstantOfMilliseconds(MillisecondsOfDay(23, 59, 59, 999)), {23, 59, 59, 999}},
        {0.0, {0, 0, 0, 0}},
        {0.5, {12, 0, 0, 0}},
        {1.0, {24, 0, 0, 0}}, // hour 24: advancing 23:59:59 by one second
        {-0.25, {0, 0, 0, 0}},
        // A pixel's instant is rarely exact: 10:05:03 less a hair still reads 10:05:03.
        {(10 * 3600 + 5 * 60 + 3) / kSecondsPerDay - 1e-12, {10, 5, 3, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClockTimeOfInstant(c.instant), c.expected) << c.instant;
    }
}

TEST(MillisecondsOfDay, FitsHourTwentyFourAndMapsToInstants) {
    EXPECT_EQ(MillisecondsOfDay(24, 0, 0), 86'400'000U);
    EXPECT_DOUBLE_EQ(InstantOfMilliseconds(MillisecondsOfDay(24, 0, 0)), 1.0);
    EXPECT_DOUBLE_EQ(InstantOfMilliseconds(MillisecondsOfDay(6, 0, 0)), 0.25);
}

// Milliseconds are dropped from the text: 09:05:07.500 prints as 09:05:07.
TEST(FormatClock, WritesTwoDigitsEach) {
    EXPECT_EQ(FormatClock({9, 5, 7, 500}), "09:05:07");
    EXPECT_EQ(FormatClock({24, 0, 0, 0}), "24:00:00");
}

} // namespace
} // namespace joltscope
