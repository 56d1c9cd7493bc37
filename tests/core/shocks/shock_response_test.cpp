#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/shocks/shock_events.h"
#include "core/shocks/shock_response.h"
#include "shock_fixture.h"

namespace joltscope {
namespace {

using testing::HalfSineBurst;
using testing::HalfSineDeltaV;
using testing::OpenRecording;
using testing::RecordingBuilder;
using testing::TempDir;

TEST(ShockResponseSpectrum, NaturalFrequenciesRunInSixthOctavesFrom2To400Hz) {
    const std::vector<double> frequencies = SrsNaturalFrequencies();
    ASSERT_EQ(frequencies.size(), 46U);
    EXPECT_EQ(frequencies.front(), 2.0);
    EXPECT_NEAR(frequencies[6], 4.0, 1e-12);
    EXPECT_LE(frequencies.back(), 400.0);
    EXPECT_GT(frequencies.back() * std::exp2(1.0 / 6), 400.0);
}

// The filter passes a constant base acceleration on unchanged: a body on a steadily
// accelerating base accelerates with it.
TEST(ShockResponseSpectrum, TheRecursiveFilterHasUnitGainAtRest) {
    for (const double hertz : {2.0, 50.0, 400.0}) {
        const SrsFilter f = MakeSrsFilter(hertz, 10.0, 3200.0);
        EXPECT_NEAR((f.b0 + f.b1 + f.b2) / (1 - f.a1 + f.a2), 1.0, 1e-9) << hertz << " Hz";
    }
}

// The published spectrum of a half sine of height A and duration T: it rises as 2πf·ΔV at
// low frequencies, peaks at some 1.7 A near f = 0.8 / T and tends to A at high frequencies.
TEST(ShockResponseSpectrum, AHalfSineHasTheKnownShape) {
    constexpr double kHeight = 10.0;
    constexpr int kPulseSamples = 64; // 20 ms
    constexpr double kPulseSeconds = kPulseSamples / 3200.0;
    TempDir dir;
    RecordingBuilder builder;
    builder.Periodic({10, 0, 0});
    HalfSineBurst(builder, {10, 0, 0}, kHeight, kPulseSamples, 0, 512);
    const FileDesign design = OpenRecording(builder, dir);
    const std::vector<ShockEvent> events = FindShockEvents(design);
    ASSERT_EQ(events.size(), 1U);
    const ShockResponseSpectrum srs = ComputeShockResponseSpectrum(design, events[0]);
    const std::vector<double>& f = srs.frequenciesHz;
    const std::vector<double>& x = srs.acceleration[0];
    ASSERT_EQ(x.size(), f.size());

    // Low: the residual swing after the pulse, 2πf·ΔV less the damping of a quarter period.
    const double deltaVInGSeconds = HalfSineDeltaV(kHeight, kPulseSamples) / kStandardGravity;
    const double low = 2 * std::numbers::pi * f[0] * deltaVInGSeconds;
    EXPECT_GT(x[0], 0.88 * low);
    EXPECT_LT(x[0], 1.0 * low);
    EXPECT_NEAR(srs.pseudoVelocity[0][0], x[0] * kStandardGravity / (2 * std::numbers::pi * 2.0),
                1e-12);

    const auto top = std::max_element(x.begin(), x.end());
    const double topHz = f[static_cast<std::size_t>(top - x.begin())];
    EXPECT_GT(*top, 1.6 * kHeight);
    EXPECT_LT(*top, 1.85 * kHeight);
    EXPECT_GT(topHz * kPulseSeconds, 0.6);
    EXPECT_LT(topHz * kPulseSeconds, 1.0);

    EXPECT_GT(x.back(), 0.95 * kHeight);
    EXPECT_LT(x.back(), 1.2 * kHeight);
    // The other axes stay at rest.
    EXPECT_LT(*std::max_element(srs.acceleration[1].begin(), srs.acceleration[1].end()), 0.01);
    EXPECT_LT(*std::max_element(srs.acceleration[2].begin(), srs.acceleration[2].end()), 0.01);
}

} // namespace
} // namespace joltscope
