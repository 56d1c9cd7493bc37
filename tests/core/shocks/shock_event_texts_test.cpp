/*
 * Tests the text formats of a shock event. Times show hours, minutes, seconds and three
 * millisecond digits, with a day prefix for later days. Acceleration and velocity change show
 * three decimals, and frequency and duration one. A value that rounds to zero shows no minus sign.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/shocks/shock_event_texts.h"

namespace joltscope {
namespace {

TEST(ShockEventTexts, TimeHasMillisecondsAndTheDayMarkerOnLaterDays) {
    ShockEvent event;
    event.startTime = {8, 5, 9};
    EXPECT_EQ(ShockEventTimeText(event), "08:05:09.000");
    // 312.9 ms shows as 312: the fraction is cut off, not rounded.
    event.startMillisecond = 312.9;
    EXPECT_EQ(ShockEventTimeText(event), "08:05:09.312");
    // Day 2 adds the "+2d " prefix; day 0 has none.
    event.startDay = 2;
    EXPECT_EQ(ShockEventTimeText(event), "+2d 08:05:09.312");
}

TEST(ShockEventTexts, NumbersHaveFixedDecimalsAndNoNegativeZero) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Rounding examples: 15.99961 rounds to 16.000, and −1.2346 rounds to −1.235. −0.0004 and
    // −0.01 drop their sign once rounded to zero.
    const Case cases[] = {
        {AccelerationText(15.99961), "16.000"},  {AccelerationText(-0.0004), "0.000"},
        {AccelerationText(-2.5), "-2.500"},      {VelocityChangeText(0.31216), "0.312"},
        {VelocityChangeText(-1.2346), "-1.235"}, {FrequencyText(100), "100.0"},
        {FrequencyText(-0.01), "0.0"},           {DurationText(160), "160.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

} // namespace
} // namespace joltscope
