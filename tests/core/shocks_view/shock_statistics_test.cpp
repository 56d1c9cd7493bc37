/*
 * These tests check how shock peaks are grouped and ranked. ShockPeakBand maps a peak in g to one
 * of the bands, one g wide. CountShocksByPeak counts events per band, keeping clipped and
 * unclipped events apart. LargestShocks returns indices into the event list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/shocks_view/shock_statistics.h"

namespace joltscope {
namespace {

// Sets only the peak and the clipped flag, so every other field keeps the default of a
// value-initialised ShockEvent.
ShockEvent Shock(double peakResultant, bool clipped = false) {
    ShockEvent event;
    event.peakResultant = peakResultant;
    event.clipped = clipped;
    return event;
}

// Negative and NaN peaks fall into band 0, and anything from 15 g up falls into band 15.
TEST(ShockPeakBand, EachBandHoldsOneGFromItsLowerEdgeUp) {
    const struct {
        double peak;
        int band;
    } cases[] = {
        {0.0, 0},     {0.999, 0},
        {1.0, 1},     {2.5, 2},
        {15.999, 15}, {16.0, 15}, // the recorder's limit belongs to the last band
        {27.7, 15},               // three clipped axes add up beyond 16 g
        {-1.0, 0},    {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShockPeakBand(c.peak), c.band) << c.peak;
    }
}

// Peaks 1.2 and 1.9 share band 1, 3.0 lands in band 3, and 15.5 lands unclipped in band 15. The
// clipped peaks 16.0 and 22.6 both land clipped in band 15.
TEST(CountShocksByPeak, ClippedShocksAreCountedApartInTheirBand) {
    const std::vector<ShockEvent> events = {Shock(1.2),        Shock(1.9),        Shock(3.0),
                                            Shock(16.0, true), Shock(22.6, true), Shock(15.5)};
    const ShockPeakHistogram histogram = CountShocksByPeak(events);
    EXPECT_EQ(histogram.unclipped[1], 2);
    EXPECT_EQ(histogram.unclipped[3], 1);
    EXPECT_EQ(histogram.unclipped[15], 1);
    EXPECT_EQ(histogram.clipped[15], 2);
    // Summing both arrays over every band shows that each of the six events was counted exactly
    // once.
    int total = 0;
    for (int band = 0; band < kShockPeakBands; ++band) {
        total += histogram.unclipped[band] + histogram.clipped[band];
    }
    EXPECT_EQ(total, 6);
    EXPECT_EQ(CountClippedShocks(events), 2);
}

TEST(LargestShocks, LargestFirstAndEqualPeaksInRecordingOrder) {
    const std::vector<ShockEvent> events = {Shock(2.0), Shock(9.0), Shock(4.0), Shock(9.0),
                                            Shock(1.0), Shock(7.0), Shock(3.0)};
    // The two 9.0 peaks sit at indices 1 and 3 and keep that order. Next come 7.0 (index 5), 4.0
    // (index 2) and 3.0 (index 6).
    EXPECT_EQ(LargestShocks(events, 5), (std::vector<std::size_t>{1, 3, 5, 2, 6}));
    EXPECT_EQ(LargestShocks(events, 0), std::vector<std::size_t>{});
    // Fewer events than asked for: all of them.
    EXPECT_EQ(LargestShocks(std::span(events).first(2), 5), (std::vector<std::size_t>{1, 0}));
    EXPECT_TRUE(LargestShocks({}, 5).empty());
}

} // namespace
} // namespace joltscope
