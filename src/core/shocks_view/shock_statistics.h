// Figures over a recording's shock events, for the shocks tab and the report: how many events
// fall in each 1 g band of resultant peak, and which events were the largest.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "core/shocks/shock_event.h"

namespace joltscope {

// Bands of 1 g from 0 g up: band n counts peaks from n g up to (n + 1) g. The recorder reads
// up to 16 g, so the last band also holds the resultants above 16 g that clipped axes add up to.
inline constexpr int kShockPeakBands = 16;

struct ShockPeakHistogram {
    std::array<int, kShockPeakBands> unclipped{};
    std::array<int, kShockPeakBands> clipped{};
};

// The band of a resultant peak in g.
int ShockPeakBand(double peakResultant);

ShockPeakHistogram CountShocksByPeak(std::span<const ShockEvent> events);

// Positions in `events` of the `count` largest resultant peaks, largest first; of equal peaks
// the earlier event comes first.
std::vector<std::size_t> LargestShocks(std::span<const ShockEvent> events, std::size_t count);

// How many events hold a sample at the recorder's limit.
int CountClippedShocks(std::span<const ShockEvent> events);

} // namespace joltscope
