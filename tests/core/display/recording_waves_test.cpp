/*
 * Checks how a recording's entries become one time-ordered trace of three channels, and how its
 * time range is found when list order and time order differ. It also checks which spectrum peaks
 * are kept for drawing. Recordings are written by RecordingBuilder into a temporary file and read
 * back through FileDesign, so every trace test goes through the file layout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/display/instant.h"
#include "core/display/recording_waves.h"
#include "core/recordings/file_design.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::RecordingBuilder;
using testing::TempDir;

TEST(BuildWaveTrace, SpreadsABurstOverItsSecondAndKeepsPeriodicSamplesAtTheirSecond) {
    TempDir dir;
    RecordingBuilder builder;
    builder.Periodic({10, 15, 29}, 0.5, -0.5, 1.0);
    for (int i = 0; i < 1000; ++i) {
        builder.Trigger({10, 15, 30}, 0.25, 0.25, 0.25);
    }
    for (int i = 0; i < 24; ++i) {
        builder.Trigger({10, 20, 0}, 0.25, 0.25, 0.25);
    }
    builder.Periodic({10, 20, 1}, 0.0, 0.0, 1.0);
    FileDesign design;
    ASSERT_TRUE(design.OpenFile(builder.WriteTo(dir / "r.BIN")));

    const WaveTrace trace = BuildWaveTrace(design);
    // One periodic sample, 1000 and then 24 burst samples, and one more periodic sample.
    ASSERT_EQ(trace.Size(), 1U + 1000U + 24U + 1U);
    const auto& times = trace.Times();
    EXPECT_EQ(times[0], MillisecondsOfDay(10, 15, 29));
    // Value takes the channel first, then the sample index; channels 0 and 1 here are the first
    // two values given to Periodic.
    EXPECT_EQ(trace.Value(0, 0), 0.5F);
    EXPECT_EQ(trace.Value(1, 0), -0.5F);
    for (std::size_t k = 0; k < 1000; ++k) {
        // Burst sample k lands k milliseconds after its second, so sample 999 falls at
        // 10:15:30.999 and a 1000-sample burst fills its second exactly.
        ASSERT_EQ(times[1 + k], MillisecondsOfDay(10, 15, 30, static_cast<int>(k))) << k;
    }
    EXPECT_EQ(times[1001], MillisecondsOfDay(10, 20, 0));
    // The 24-sample burst covers 10:20:00.000 to 10:20:00.023 and leaves the rest of that second
    // empty.
    EXPECT_EQ(times[1024], MillisecondsOfDay(10, 20, 0, 23));
    EXPECT_EQ(times[1025], MillisecondsOfDay(10, 20, 1));
}

// The samples of every entry in list order, put in time order by the trace builder's own
// stable sort.
WaveTrace SortedListOrder(const FileDesign& design) {
    // Samples are appended in list order, so Build is left to do all the time ordering.
    WaveTraceBuilder builder;
    for (const HourGroup& group : design.GetHourGroups()) {
        for (const DataPoint& entry : group) {
            // A periodic entry is one sample at its second; a burst entry stands for all its
            // samples, stamped k milliseconds on from the entry's time.
            if (!entry.HasBurst()) {
                builder.Append(MillisecondsOf(entry.time), entry.x, entry.y, entry.z);
                continue;
            }
            const auto samples = design.GetBurstSamples(entry.burst);
            for (std::size_t k = 0; k < samples.size(); ++k) {
                builder.Append(MillisecondsOf(entry.time, static_cast<int>(k)), samples[k].x,
                               samples[k].y, samples[k].z);
            }
        }
    }
    // Build is called on an rvalue, so the builder is given up here.
    return std::move(builder).Build();
}

TEST(BuildWaveTrace, EqualsTheStableTimeOrderOfTheListWhenTimesGoBack) {
    TempDir dir;
    RecordingBuilder builder;
    // A burst cut at 1000 samples goes on at 10:00:02, where a later periodic sample also
    // falls; another periodic sample goes back to 10:00:01, inside the first part of the burst.
    builder.Periodic({10, 0, 0}, 0.0, 0.0, 1.0);
    for (int i = 0; i < 1024; ++i) {
        // X cycles through seven values, so a burst sample put in the wrong place shows up as a
        // wrong value as well as a wrong time.
        builder.Trigger({10, 0, 1}, 0.25 + (i % 7) * 0.01, -0.25, 0.5);
    }
    // Periodic returns the builder, so calls chain.
    builder.Periodic({10, 0, 2}, 0.75, 0.0, 1.0).Periodic({10, 0, 1}, 0.5, 0.0, 1.0);
    builder.Periodic({9, 59, 59}, -0.5, 0.0, 1.0);
    FileDesign design;
    ASSERT_TRUE(design.OpenFile(builder.WriteTo(dir / "r.BIN")));

    const WaveTrace trace = BuildWaveTrace(design);
    const WaveTrace expected = SortedListOrder(design);
    ASSERT_EQ(trace.Size(), expected.Size());
    // Every time and every channel is compared, so both the order and the values carried with each
    // time must match the reference.
    for (std::size_t i = 0; i < trace.Size(); ++i) {
        ASSERT_EQ(trace.Times()[i], expected.Times()[i]) << i;
        for (int channel = 0; channel < WaveTrace::kChannels; ++channel) {
            ASSERT_EQ(trace.Value(channel, i), expected.Value(channel, i)) << i;
        }
    }
    // Ties keep list order: the burst's first sample, then the periodic sample of that second.
    EXPECT_EQ(trace.Times()[0], MillisecondsOfDay(9, 59, 59));
    // Index 0 is the 09:59:59 sample listed last; index 3 is the periodic 10:00:01 sample with X
    // of 0.5, right after the burst sample of the same millisecond.
    EXPECT_EQ(trace.Times()[3], MillisecondsOfDay(10, 0, 1));
    EXPECT_EQ(trace.Value(0, 3), 0.5F);
}

TEST(BuildWaveTrace, HourTwentyFourIsTheEndOfTheDay) {
    // Exact equality is expected: 86,400,000 ms maps to exactly 1.0, and the last millisecond
    // before hour 24 is 86,399,999.
    EXPECT_EQ(InstantOfMilliseconds(MillisecondsOf({24, 0, 0})), 1.0);
    EXPECT_EQ(MillisecondsOf({23, 59, 59}, 999), 86'399'999U);
}

// A burst waits for its block of trigger samples to fill, so it is listed after a periodic
// sample read later, here one past midnight: the first entry is not the earliest, and the last
// (the burst, on the day before) not the latest. The range runs forward all the same.
TEST(RecordingTimeRange, SpansTheEarliestToTheLatestEntryWhenABurstWaitsOverMidnight) {
    TempDir dir;
    RecordingBuilder builder;
    for (int i = 0; i < 300; ++i) {
        builder.Trigger({23, 59, 58}, 0.5, 0.0, 1.0);
    }
    builder.Periodic({0, 0, 1});
    for (int i = 0; i < 212; ++i) {
        builder.Trigger({0, 0, 2}, 0.5, 0.0, 1.0);
    }
    FileDesign design;
    ASSERT_TRUE(design.OpenFile(builder.WriteTo(dir / "r.BIN")));
    // The recording's own start and end follow list order: the first entry is 00:00:01 and the
    // last is the burst at 23:59:58.
    ASSERT_EQ(design.GetStartTime(), (TimeOfDay{0, 0, 1}));
    ASSERT_EQ(design.GetEndTime(), (TimeOfDay{23, 59, 58}));

    // The expected bounds put 23:59:58 first and 00:00:01 after it as a next-day time, so the
    // lower bound stays below the upper across midnight.
    const AxisRange range = RecordingTimeRange(design);
    EXPECT_EQ(range.lower, InstantOfMilliseconds(ChartMilliseconds({23, 59, 58}, 0)));
    EXPECT_EQ(range.upper, InstantOfMilliseconds(ChartMilliseconds({0, 0, 1}, 1, 999)));
}

// Builds a peak entry with no burst attached, setting only its time and three channel values.
DataPoint Peak(TimeOfDay time, float x, float y, float z) {
    return DataPoint{time, x, y, z, 0, 0, kNoBurst};
}

TEST(SelectSpectrumPoints, ValueRangeComesFromTheLargestDrawnPeakOfAnyChannel) {
    // The lower bound stays at -2 and the upper is twice the largest kept peak of any channel, so
    // a largest peak of 200 gives 400. With nothing kept, both bounds are -2. An entry with any
    // channel at 800 or above is dropped whole.
    const struct {
        const char* what;
        std::vector<DataPoint> peaks;
        AxisRange range;
        std::size_t drawn;
    } cases[] = {
        {"nothing drawn", {}, {-2.0, -2.0}, 0},
        {"periodic samples only",
         {Peak({8, 0, 0}, 0, 0, 0), Peak({8, 0, 1}, 0, 0, 0)},
         {-2.0, 0.0},
         2},
        {"Z peaks 12.5 and 50, an X peak of 200",
         {Peak({8, 0, 0}, 200.0F, 0, 12.5F), Peak({8, 0, 1}, 0, 0, 50.0F)},
         {-2.0, 400.0},
         2},
        {"a Y peak above the X and Z peaks",
         {Peak({8, 0, 0}, 25.0F, 312.5F, 12.5F), Peak({8, 0, 1}, 0, 0, 50.0F)},
         {-2.0, 625.0},
         2},
        {"an entry at 800 Hz in any channel is left out whole",
         {Peak({8, 0, 0}, 800.0F, 0, 300.0F), Peak({8, 0, 1}, 0, 900.0F, 300.0F),
          Peak({8, 0, 2}, 0, 0, 1593.75F), Peak({8, 0, 3}, 6.25F, 0, 25.0F)},
         {-2.0, 50.0},
         1},
        {"just below the limit is drawn",
         {Peak({8, 0, 0}, 793.75F, 0, 793.75F)},
         {-2.0, 1587.5},
         1},
    };
    for (const auto& c : cases) {
        const SpectrumPoints points = SelectSpectrumPoints(c.peaks);
        EXPECT_EQ(points.valueRange, c.range) << c.what;
        // The time list and the Z list must both hold one value per kept entry.
        EXPECT_EQ(points.milliseconds.size(), c.drawn) << c.what;
        EXPECT_EQ(points.z.size(), c.drawn) << c.what;
    }
}

TEST(SelectSpectrumPoints, KeepsTheTimeAndAllThreeChannelsOfADrawnEntry) {
    const std::vector<DataPoint> peaks = {Peak({8, 0, 0}, 900.0F, 0, 0),
                                          Peak({9, 30, 15}, 100.0F, 6.25F, 12.5F)};
    // The 900 in X drops the first entry, so only the 09:30:15 entry remains, with all three of
    // its channels.
    const SpectrumPoints points = SelectSpectrumPoints(peaks);
    ASSERT_EQ(points.milliseconds.size(), 1U);
    EXPECT_EQ(points.milliseconds[0], MillisecondsOfDay(9, 30, 15));
    EXPECT_EQ(points.x[0], 100.0F);
    EXPECT_EQ(points.y[0], 6.25F);
    EXPECT_EQ(points.z[0], 12.5F);
}

} // namespace
} // namespace joltscope
