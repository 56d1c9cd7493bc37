/*
 * Picks the spacing and text of time-axis labels: the step is the first entry of a clock-like
 * ladder long enough for the wanted spacing, and each tick reads "hh:mm:ss", plus a day marker
 * where shown ticks reach a later day.
 */
#include "core/display/time_label_step.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/display/instant.h"

namespace joltscope {

namespace {

constexpr double kMinute = 60.0;
constexpr double kHour = 3600.0;
constexpr double kDay = 86'400.0;

// Minor ticks fall on round fractions of each step.
constexpr std::array<TimeLabelStep, 18> kClockSteps{{
    {1, 3},
    {2, 1},
    {5, 4},
    {10, 1},
    {15, 2},
    {30, 2},
    {kMinute, 3},
    {2 * kMinute, 1},
    {5 * kMinute, 4},
    {10 * kMinute, 1},
    {15 * kMinute, 2},
    {30 * kMinute, 2},
    {kHour, 3},
    {2 * kHour, 1},
    {3 * kHour, 2},
    {6 * kHour, 5},
    {12 * kHour, 3},
    {kDay, 3},
}};

} // namespace

TimeLabelStep ChooseTimeLabelStep(double spanSeconds, int maxLabels, double minimumSeconds) {
    // 600 s over 10 labels wants 60 s, which the minute step meets exactly; a maxLabels below 1
    // counts as 1.
    const double wanted = std::max(spanSeconds / std::max(maxLabels, 1), minimumSeconds);
    for (const TimeLabelStep& step : kClockSteps) {
        if (step.seconds >= wanted) {
            return step;
        }
    }
    // Past a day, whole days without minor ticks: wanting 1.5 days gives 2.
    return {std::ceil(wanted / kDay) * kDay, 0};
}

std::vector<std::string> TimeAxisLabels(std::span<const double> ticks, double shownFrom) {
    std::vector<std::string> labels;
    labels.reserve(ticks.size());
    int previousDay = 0;
    bool firstShown = true;
    for (const double tick : ticks) {
        const DayAndClock at = DayAndClockOfInstant(tick);
        std::string label = FormatClock(at.clock);
        const bool shown = tick >= shownFrom;
        if (shown && at.day > 0 && (at.day != previousDay || firstShown)) {
            label += "\n" + DayMarker(at.day);
        }
        // Stays true until the first shown tick, which therefore gets its marker even when it
        // falls on the previous tick's day.
        firstShown = firstShown && !shown;
        previousDay = at.day;
        labels.push_back(std::move(label));
    }
    return labels;
}

} // namespace joltscope
