/*
 * Sorts shock events into 1 g bands of resultant peak, counted separately for clipped and
 * unclipped events. It picks the largest events as positions into the caller's span, which is left
 * in its order. ShockPeakBand is the band rule the histogram uses.
 */
#include "core/shocks_view/shock_statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace joltscope {

int ShockPeakBand(double peakResultant) {
    if (!(peakResultant > 0.0)) {
        return 0; // also a NaN, which no band would take
    }
    // Example: 3.7 g falls in band 3, and 20 g is capped at band 15.
    return static_cast<int>(std::min(std::floor(peakResultant), double{kShockPeakBands - 1}));
}

ShockPeakHistogram CountShocksByPeak(std::span<const ShockEvent> events) {
    ShockPeakHistogram histogram;
    for (const ShockEvent& event : events) {
        auto& bands = event.clipped ? histogram.clipped : histogram.unclipped;
        ++bands[ShockPeakBand(event.peakResultant)];
    }
    return histogram;
}

std::vector<std::size_t> LargestShocks(std::span<const ShockEvent> events, std::size_t count) {
    std::vector<std::size_t> order(events.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Asking for more than there are yields every event.
    count = std::min(count, order.size());
    // Only the first count positions are sorted. Equal peaks are ordered by lower index, so the
    // result does not depend on how partial_sort breaks ties.
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count),
                      order.end(), [&events](std::size_t a, std::size_t b) {
                          if (events[a].peakResultant != events[b].peakResultant) {
                              return events[a].peakResultant > events[b].peakResultant;
                          }
                          return a < b;
                      });
    order.resize(count);
    return order;
}

int CountClippedShocks(std::span<const ShockEvent> events) {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [](const ShockEvent& event) { return event.clipped; }));
}

} // namespace joltscope
