// FileDesign against the plain step-by-step decoder, on recordings that exercise every rule:
// generated trips and a random mix of periodic and trigger records whose times jump forward,
// stand still, go back and change hour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>

#include "core/recordings/file_design.h"
#include "gen/recording_generator.h"
#include "step_by_step_decoder.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::DecodeStepByStep;
using testing::RecordingBuilder;
using testing::TempDir;

void ExpectAgreement(const std::vector<std::uint8_t>& bytes, const TempDir& dir) {
    const auto path = dir / "r.BIN";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    FileDesign design;
    ASSERT_TRUE(design.OpenFile(path)) << design.LastError().describe();
    const auto expected = DecodeStepByStep(bytes);

    EXPECT_EQ(design.GetHourGroups(), expected.hourGroups);
    ASSERT_EQ(design.GetBursts().size(), expected.bursts.size());
    for (BurstIndex b = 0; b < expected.bursts.size(); ++b) {
        const auto samples = design.GetBurstSamples(b);
        ASSERT_EQ(samples.size(), expected.bursts[b].size()) << "burst " << b;
        ASSERT_EQ(design.GetBursts()[b].continuesPrevious, expected.burstContinues[b])
            << "burst " << b;
        for (std::size_t i = 0; i < samples.size(); ++i)
            ASSERT_EQ(ToDataPoint(design.GetBursts()[b].time, samples[i]), expected.bursts[b][i])
                << "burst " << b << " sample " << i;
    }
    EXPECT_EQ(design.GetPeakFrequencies(), expected.peakFrequencies);
    EXPECT_EQ(design.GetStartTime(), expected.startTime);
    EXPECT_EQ(design.GetEndTime(), expected.endTime);
    EXPECT_EQ(design.GetExtremes().min, expected.extremes.min);
    EXPECT_EQ(design.GetExtremes().max, expected.extremes.max);
    for (std::size_t i = 0; i < expected.entryDays.size(); ++i)
        ASSERT_EQ(design.GetEntryDays().DayAt(i), expected.entryDays[i]) << "entry " << i;
    for (std::size_t i = 0; i < expected.peakDays.size(); ++i)
        ASSERT_EQ(design.GetPeakFrequencyDays().DayAt(i), expected.peakDays[i]) << "peak " << i;
}

TEST(FileDesignAgreement, GeneratedTrips) {
    struct Case {
        const char* name;
        std::uint32_t burstSamples;
        bool crossMidnight;
        bool exceedRange;
        std::uint32_t interval;
    };
    TempDir dir;
    for (const Case& c :
         {Case{"long bursts", 4800, false, false, 1}, Case{"short bursts", 300, false, true, 1},
          Case{"midnight", 1500, true, true, 1}, Case{"sparse periodic", 2000, false, false, 7}}) {
        SCOPED_TRACE(c.name);
        gen::RecordingOptions options;
        options.seed = 11;
        options.length = {gen::LengthUnit::Seconds, 900};
        options.shocks = 6;
        options.burstSamples = c.burstSamples;
        options.crossMidnight = c.crossMidnight;
        options.exceedRange = c.exceedRange;
        options.intervalSeconds = c.interval;
        std::vector<std::uint8_t> bytes;
        const auto result = gen::GenerateRecording(options, bytes);
        ASSERT_TRUE(result.ok()) << result.error;
        ExpectAgreement(bytes, dir);
    }
}

TEST(FileDesignAgreement, RandomRecordsWithJumpingTimes) {
    TempDir dir;
    struct Case {
        std::uint32_t seed;
        int periodicPercent;
        int startSecond; // the hour changes soon after 09:59:59
    };
    for (const Case& c : {Case{1, 3, 9 * 3600 + 59 * 60}, Case{2, 0, 9 * 3600 + 59 * 60 + 58},
                          Case{3, 1, 9 * 3600 + 59 * 60 + 50}}) {
        SCOPED_TRACE(c.seed);
        std::mt19937 random(c.seed);
        RecordingBuilder builder;
        int second = c.startSecond;
        for (int i = 0; i < 12000; ++i) {
            const int step = std::uniform_int_distribution<>(0, 99)(random);
            // Mostly still, sometimes on by 1 to 5 seconds, rarely back by 1 or 2.
            second += step < 85 ? 0 : step < 97 ? 1 + step % 5 : -(1 + step % 2);
            second = std::clamp(second, 0, 86399);
            const TimeOfDay time{static_cast<std::uint8_t>(second / 3600),
                                 static_cast<std::uint8_t>(second / 60 % 60),
                                 static_cast<std::uint8_t>(second % 60)};
            const double x = std::uniform_real_distribution<>(-30.0, 30.0)(random);
            const double y = std::sin(i / 3.0) * 5.0;
            const auto temperature = static_cast<std::int8_t>(random() % 60 - 20);
            if (std::uniform_int_distribution<>(0, 99)(random) < c.periodicPercent)
                builder.Periodic(time, x, y, 1.0, temperature, 50);
            else
                builder.Trigger(time, x, y, 1.0 + x / 10.0, temperature, 45);
        }
        ExpectAgreement(builder.Bytes(), dir);
    }
}

} // namespace
} // namespace joltscope
