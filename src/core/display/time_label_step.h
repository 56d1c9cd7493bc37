// Spacing of the labels of a time axis.
#pragma once

namespace joltscope {

struct TimeLabelStep {
    double seconds = 1.0;
    int subTicks = 0; // minor ticks between two labels
};

// The smallest clock-like step (1, 2, 5, 10, 15, 30 s, the same in minutes, 1, 2, 3, 6, 12 h,
// whole days) of at least minimumSeconds that puts no more than maxLabels labels on a span of
// spanSeconds.
TimeLabelStep ChooseTimeLabelStep(double spanSeconds, int maxLabels, double minimumSeconds);

} // namespace joltscope
