/*
 * Checks which clock step time-axis labels use for a given span and room for labels, and the label
 * text, which adds a "+Nd" day marker.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/display/time_label_step.h"

namespace joltscope {
namespace {

// The step expected is the smallest clock step that keeps span / step at or below maxLabels. For
// example, 86,400 s with 9 labels needs at least 9,600 s, so 2 h is too small and 3 h is chosen.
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

// A day index plus the hour and minute as a fraction of a day.
double At(int day, int hour, int minute = 0) {
    return day + (hour * 60 + minute) / (24.0 * 60.0);
}

// The cases expect a marker on a tick whose day differs from the tick before it, and on the first
// tick at or after shownFrom when that tick lies in a later day; ticks before shownFrom are not
// marked.
TEST(TimeAxisLabels, ShowTheTimeOfDayAndADayMarkerWhereTheDayChanges) {
    const struct {
        const char* what;
        std::vector<double> ticks;
        double shownFrom;
        std::vector<std::string> labels;
    } cases[] = {
        {"within the first day", {At(0, 22), At(0, 23)}, At(0, 21, 30), {"22:00:00", "23:00:00"}},
        {"across midnight",
         {At(0, 23), At(1, 0), At(1, 1)},
         At(0, 22, 30),
         {"23:00:00", "00:00:00\n+1d", "01:00:00"}},
        {"over days",
         {At(0, 12), At(1, 0), At(1, 12), At(2, 0), At(2, 12), At(3, 0)},
         At(0, 11),
         {"12:00:00", "00:00:00\n+1d", "12:00:00", "00:00:00\n+2d", "12:00:00", "00:00:00\n+3d"}},
        {"a view inside a later day marks its first tick shown",
         {At(2, 9), At(2, 10), At(2, 11)},
         At(2, 9, 30),
         {"09:00:00", "10:00:00\n+2d", "11:00:00"}},
        {"hour 24 of the first day is the next midnight", {1.0}, 0.9, {"00:00:00\n+1d"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeAxisLabels(c.ticks, c.shownFrom), c.labels) << c.what;
    }
}

} // namespace
} // namespace joltscope
