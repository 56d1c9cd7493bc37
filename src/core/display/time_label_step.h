// Spacing of the labels of a time axis.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace joltscope {

struct TimeLabelStep {
    double seconds = 1.0;
    int subTicks = 0; // minor ticks between two labels
};

// The smallest clock-like step (1, 2, 5, 10, 15, 30 s, the same in minutes, 1, 2, 3, 6, 12 h,
// whole days) of at least minimumSeconds that puts no more than maxLabels labels on a span of
// spanSeconds.
TimeLabelStep ChooseTimeLabelStep(double spanSeconds, int maxLabels, double minimumSeconds);

// Labels of the ticks (instants, ascending) of a time axis that runs on over midnight: the time
// of day "hh:mm:ss", and under it the day marker ("+1d" ...) on the first tick of each day
// after the first, and on the first tick at or after shownFrom (the axis' lower end) when the
// view starts on such a day.
std::vector<std::string> TimeAxisLabels(std::span<const double> ticks, double shownFrom);

} // namespace joltscope
