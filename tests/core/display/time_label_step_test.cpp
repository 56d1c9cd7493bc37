#include <gtest/gtest.h>

#include "core/display/time_label_step.h"

namespace joltscope {
namespace {

TEST(ChooseTimeLabelStep, PicksTheSmallestClockStepThatFits) {
    const struct {
        double span;
        int maxLabels;
        double expectedSeconds;
    } cases[] = {
        {0.5, 10, 1.0}, // never below the one-second minimum
        {10.0, 10, 1.0},
        {11.0, 10, 2.0},
        {40.0, 10, 5.0},
        {120.0, 10, 15.0},
        {600.0, 10, 60.0},
        {3600.0, 20, 300.0},
        {86'400.0, 20, 2 * 3600.0},
        {86'400.0, 9, 3 * 3600.0},
        {86'400.0, 1, 86'400.0},
        {3 * 86'400.0, 1, 3 * 86'400.0}, // whole days beyond the table
        {10.0, 0, 10.0},                 // no room: one label
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ChooseTimeLabelStep(c.span, c.maxLabels, 1.0).seconds, c.expectedSeconds)
            << c.span << " s, " << c.maxLabels << " labels";
    }
}

} // namespace
} // namespace joltscope
