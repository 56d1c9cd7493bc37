/*
 * Tests the display and parsing helpers for settings. They cover trigger choices in half-g steps,
 * showing threshold bytes as text, parsing a chosen value, formatting the clock, and planning
 * which ports a refresh probes or removes.
 */
#include "core/device/settings_values.h"

#include <gtest/gtest.h>

namespace joltscope {
namespace {

TEST(SettingsValues, TwentyFourTriggerChoicesFromHalfToTwelveG) {
    const std::vector<std::string> choices = TriggerValueChoices();
    // Half-g steps from 0.5 to 12.0 give 24 choices.
    ASSERT_EQ(choices.size(), 24U);
    EXPECT_EQ(choices.front(), "0.5");
    EXPECT_EQ(choices[1], "1.0");
    EXPECT_EQ(choices.back(), "12.0");
}

TEST(SettingsValues, ThresholdBytesAreShownAsTheChoicesWriteThem) {
    EXPECT_EQ(TriggerValueText(0x10), "1.0");
    EXPECT_EQ(TriggerValueText(0xC0), "12.0");
    // 4 sixteenths is 0.25 g, shown with one decimal as "0.2".
    EXPECT_EQ(TriggerValueText(4), "0.2"); // 0.25 g is no choice
}

TEST(SettingsValues, AnEmptyTriggerChoiceIsNoValue) {
    EXPECT_EQ(ParseTriggerValue("1.0"), 1.0F);
    EXPECT_EQ(ParseTriggerValue(""), std::nullopt);
    // Text with a trailing unit is rejected, not partly parsed.
    EXPECT_EQ(ParseTriggerValue("1.0g"), std::nullopt);
}

TEST(SettingsValues, ClockIsShownWithoutLeadingZeros) {
    DeviceTime time;
    time.year = 2015;
    time.month = 6;
    time.day = 11;
    time.hour = 10;
    time.minute = 2;
    time.second = 3;
    EXPECT_EQ(DeviceClockText(time), "2015/6/11 10:2:3");
}

TEST(SettingsValues, RefreshProbesNewPortsOnceAndDropsTheGoneOnes) {
    // First list: ports already known; second: ports found now. Duplicates among the new ports are
    // probed once, and the order of each list is kept.
    const RefreshPlan plan =
        PlanRefresh({"/dev/a", "/dev/b", "/dev/c"}, {"/dev/c", "/dev/d", "/dev/d", "/dev/e"});
    EXPECT_EQ(plan.probe, (std::vector<std::string>{"/dev/d", "/dev/e"}));
    EXPECT_EQ(plan.remove, (std::vector<std::string>{"/dev/a", "/dev/b"}));

    const RefreshPlan unchanged = PlanRefresh({"/dev/a"}, {"/dev/a"});
    EXPECT_TRUE(unchanged.probe.empty());
    EXPECT_TRUE(unchanged.remove.empty());
}

} // namespace
} // namespace joltscope
