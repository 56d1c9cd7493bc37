#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/shocks/shock_events.h"
#include "shock_fixture.h"

namespace joltscope {
namespace {

using testing::HalfSineBurst;
using testing::HalfSineDeltaV;
using testing::kRestZ;
using testing::OpenRecording;
using testing::RecordingBuilder;
using testing::TempDir;

double& Axis(AxisValues& values, int axis) {
    return axis == 0 ? values.x : axis == 1 ? values.y : values.z;
}

struct HalfSineCase {
    std::string name;
    double heightG;
    int pulseSamples;
    int axis;
};

class HalfSineEvent : public ::testing::TestWithParam<HalfSineCase> {};

// One shock of 512 samples: the block filter (a low-pass at 400 Hz) keeps the area of the
// pulse, and its height to within a few percent for pulses of 6 ms and longer.
TEST_P(HalfSineEvent, HasTheHandWorkedFigures) {
    const HalfSineCase& c = GetParam();
    TempDir dir;
    RecordingBuilder builder;
    builder.Periodic({10, 0, 0}, 0, 0, kRestZ);
    HalfSineBurst(builder, {10, 0, 0}, c.heightG, c.pulseSamples, c.axis, 512);
    builder.Periodic({10, 0, 1}, 0, 0, kRestZ);
    const FileDesign design = OpenRecording(builder, dir);

    const std::vector<ShockEvent> events = FindShockEvents(design);
    ASSERT_EQ(events.size(), 1U);
    const ShockEvent& event = events[0];
    EXPECT_EQ(event.startTime, (TimeOfDay{10, 0, 0}));
    EXPECT_EQ(event.sampleCount, 512U);
    EXPECT_DOUBLE_EQ(event.durationMs, 160.0);
    EXPECT_EQ(event.restingLevel, (AxisValues{0, 0, kRestZ}));

    AxisValues expectedPeak{0, 0, kRestZ};
    Axis(expectedPeak, c.axis) += c.heightG;
    AxisValues peak = event.peak;
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(Axis(peak, axis), Axis(expectedPeak, axis), 0.03 * std::abs(c.heightG) + 0.01)
            << "axis " << axis;
    const double resultant = std::hypot(expectedPeak.x, expectedPeak.y, expectedPeak.z);
    EXPECT_NEAR(event.peakResultant, resultant, 0.03 * std::abs(c.heightG));

    const double deltaV = HalfSineDeltaV(c.heightG, c.pulseSamples);
    AxisValues velocity = event.deltaV;
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(Axis(velocity, axis), axis == c.axis ? deltaV : 0.0, 0.005 * std::abs(deltaV))
            << "axis " << axis;
    EXPECT_NEAR(event.deltaVResultant, std::abs(deltaV), 0.005 * std::abs(deltaV));
    EXPECT_FALSE(event.clipped);
}

INSTANTIATE_TEST_SUITE_P(ShockEvents, HalfSineEvent,
                         ::testing::Values(HalfSineCase{"FiveGTenMsUp", 5.0, 32, 2},
                                           HalfSineCase{"EightGSixMsBackwards", -8.0, 19, 0},
                                           HalfSineCase{"ThreeGTwentyMsSideways", 3.0, 64, 1}),
                         [](const auto& info) { return info.param.name; });

TEST(ShockEvents, ASampleAtTheRangeLimitFlagsTheEventClipped) {
    TempDir dir;
    RecordingBuilder builder;
    builder.Periodic({10, 0, 0});
    HalfSineBurst(builder, {10, 0, 0}, 14.0, 32, 0, 512); // stays inside ±16 g
    builder.Periodic({10, 0, 5});
    HalfSineBurst(builder, {10, 0, 5}, -25.0, 32, 0, 512); // the recording says -25 g
    const FileDesign design = OpenRecording(builder, dir);

    const std::vector<ShockEvent> events = FindShockEvents(design);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_FALSE(events[0].clipped);
    EXPECT_TRUE(events[1].clipped);
    EXPECT_EQ(events[1].peak.x, -16.0) << "the limited value is what the event shows";
}

// 1536 samples of one second make a burst of 1000 and one of 536 that continues it; a pulse
// across the cut counts whole. A shock after a quiet gap is an event of its own.
TEST(ShockEvents, ContinuedBurstsMakeOneEvent) {
    TempDir dir;
    RecordingBuilder builder;
    builder.Periodic({10, 0, 0});
    HalfSineBurst(builder, {10, 0, 0}, 6.0, 64, 2, 1536, 980);
    builder.Periodic({10, 0, 5});
    HalfSineBurst(builder, {10, 0, 5}, 2.0, 32, 2, 512);
    const FileDesign design = OpenRecording(builder, dir);
    ASSERT_EQ(design.GetBursts().size(), 3U);
    ASSERT_TRUE(design.GetBursts()[1].continuesPrevious);

    const std::vector<ShockEvent> events = FindShockEvents(design);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].firstBurst, 0U);
    EXPECT_EQ(events[0].burstCount, 2U);
    EXPECT_EQ(events[0].sampleCount, 1536U);
    EXPECT_NEAR(events[0].peak.z, kRestZ + 6.0, 0.1);
    EXPECT_NEAR(events[0].deltaV.z, HalfSineDeltaV(6.0, 64), 0.005 * HalfSineDeltaV(6.0, 64));
    EXPECT_EQ(events[1].firstBurst, 2U);
    EXPECT_EQ(events[1].burstCount, 1U);
    EXPECT_EQ(events[1].startTime, (TimeOfDay{10, 0, 5}));
}

// A shock's last samples wait for their block of 512 to fill while the periodic samples after
// the shock are read: they form a burst of their own, listed after those periodic samples.
// It is still the same shock, and the resting level is the periodic sample before the shock
// in the file, not the ones read in the meantime.
TEST(ShockEvents, TheTailOfAShockSplitOffByItsBlockStaysInTheEvent) {
    TempDir dir;
    RecordingBuilder builder;
    builder.Periodic({10, 0, 0}, 0, 0, 1.0);
    HalfSineBurst(builder, {10, 0, 0}, 4.0, 32, 2, 600, 500); // the pulse crosses sample 512
    for (int second = 1; second < 10; ++second)
        builder.Periodic({10, 0, static_cast<std::uint8_t>(second)}, 0, 0, 1.5);
    builder.Periodic({10, 0, 10}, 0, 0, 1.25);
    for (int i = 0; i < 424; ++i)
        builder.Trigger({10, 0, 10}, 0, 0, 1.25);
    const FileDesign design = OpenRecording(builder, dir);
    ASSERT_EQ(design.GetBursts().size(), 3U) << "the shock's tail is a burst of its own";
    EXPECT_TRUE(design.GetBursts()[1].continuesPrevious);
    EXPECT_FALSE(design.GetBursts()[2].continuesPrevious);

    const std::vector<ShockEvent> events = FindShockEvents(design);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].burstCount, 2U);
    EXPECT_EQ(events[0].sampleCount, 600U);
    EXPECT_EQ(events[0].restingLevel.z, 1.0);
    EXPECT_NEAR(events[0].deltaV.z, HalfSineDeltaV(4.0, 32), 0.01 * HalfSineDeltaV(4.0, 32));
    EXPECT_EQ(events[1].restingLevel.z, 1.25);
    // The block filter carries on from the first shock's 1.0 g: a few samples of lag.
    EXPECT_NEAR(events[1].deltaV.z, 0.0, 0.005);
}

// The recorder rests at the level of the periodic sample just before the event: a shock that
// merely holds that level changes no velocity, whatever the samples before it said.
TEST(ShockEvents, TheRestingLevelIsThePeriodicSampleJustBefore) {
    TempDir dir;
    RecordingBuilder builder;
    builder.Periodic({10, 0, 0}, 0.5, 0, 0.9).Periodic({10, 0, 1}, 0.25, 0, 1.1);
    for (int i = 0; i < 512; ++i)
        builder.Trigger({10, 0, 1}, 0.25, 0, 1.1);
    const FileDesign design = OpenRecording(builder, dir);

    const std::vector<ShockEvent> events = FindShockEvents(design);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].restingLevel.x, 0.25);
    EXPECT_NEAR(events[0].restingLevel.z, 1.1, 1 / 256.0);
    EXPECT_NEAR(events[0].deltaV.x, 0.0, 1e-9);
    EXPECT_NEAR(events[0].deltaV.z, 0.0, 1e-6);
}

// A recording that starts with a burst has no periodic sample before it: the event's first
// sample stands for the resting level.
TEST(ShockEvents, WithoutAPeriodicSampleBeforeTheFirstSampleIsTheRest) {
    TempDir dir;
    RecordingBuilder builder;
    HalfSineBurst(builder, {10, 0, 0}, 4.0, 32, 2, 512);
    const FileDesign design = OpenRecording(builder, dir);

    const std::vector<ShockEvent> events = FindShockEvents(design);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_NEAR(events[0].restingLevel.z, kRestZ, 1e-3);
    EXPECT_NEAR(events[0].deltaV.z, HalfSineDeltaV(4.0, 32), 0.005 * HalfSineDeltaV(4.0, 32));
}

// The dominant frequency is the peak frequency of the channel that swings furthest, in a
// block of 512 samples wholly inside the event; an event without such a block has none.
TEST(ShockEvents, TheDominantFrequencyComesFromABlockInsideTheEvent) {
    TempDir dir;
    RecordingBuilder builder;
    builder.Periodic({10, 0, 0});
    for (int i = 0; i < 300; ++i) // 300 quiet samples: no whole block
        builder.Trigger({10, 0, 0}, 0, 0.1, kRestZ);
    builder.Periodic({10, 0, 5});
    for (int i = 0; i < 724; ++i) // 100 Hz on Y; samples 512 to 1023 form a whole block
        builder.Trigger({10, 0, 5}, 0.2 * std::sin(2 * std::numbers::pi * 50 * i / 3200.0),
                        3.0 * std::sin(2 * std::numbers::pi * 100 * i / 3200.0), kRestZ);
    const FileDesign design = OpenRecording(builder, dir);

    const std::vector<ShockEvent> events = FindShockEvents(design);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].dominantFrequencyHz, 0.0);
    EXPECT_EQ(events[1].dominantFrequencyHz, 100.0);
}

TEST(ShockEvents, EventsKeepTheDayOfTheirBurst) {
    TempDir dir;
    RecordingBuilder builder;
    builder.Periodic({23, 59, 50});
    HalfSineBurst(builder, {23, 59, 50}, 3.0, 32, 2, 512);
    builder.Periodic({0, 0, 10});
    HalfSineBurst(builder, {0, 0, 10}, 3.0, 32, 2, 512);
    const FileDesign design = OpenRecording(builder, dir);

    const std::vector<ShockEvent> events = FindShockEvents(design);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].startDay, 0U);
    EXPECT_EQ(events[1].startDay, 1U);
    EXPECT_EQ(events[1].startTime, (TimeOfDay{0, 0, 10}));
}

TEST(ShockEvents, ARecordingWithoutBurstsHasNone) {
    TempDir dir;
    RecordingBuilder builder;
    builder.Periodic({10, 0, 0}).Periodic({10, 0, 1});
    EXPECT_TRUE(FindShockEvents(OpenRecording(builder, dir)).empty());
}

} // namespace
} // namespace joltscope
