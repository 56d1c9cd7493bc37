// Midnights counted over the records of a recording, and the days FileDesign gives its entries.
#include <gtest/gtest.h>

#include <vector>

#include "core/recordings/file_design.h"
#include "core/recordings/recording_days.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::RecordingBuilder;
using testing::TempDir;

TEST(DayCounter, StartsADayOnlyWhenTheClockGoesBackMoreThanTwelveHours) {
    const struct {
        const char* what;
        std::vector<TimeOfDay> times;
        std::vector<std::uint32_t> days;
    } cases[] = {
        {"over midnight once", {{23, 59, 59}, {0, 0, 0}, {0, 0, 1}}, {0, 1, 1}},
        {"three midnights",
         {{22, 0, 0}, {3, 0, 0}, {15, 0, 0}, {1, 0, 0}, {23, 0, 0}, {0, 30, 0}},
         {0, 1, 1, 2, 2, 3}},
        {"repeated seconds of a burst and a clock set back a little",
         {{10, 0, 5}, {10, 0, 5}, {10, 0, 3}, {9, 0, 0}, {10, 0, 6}},
         {0, 0, 0, 0, 0}},
        {"exactly twelve hours back is the same day", {{12, 0, 0}, {0, 0, 0}}, {0, 0}},
        {"a second more is the next day", {{12, 0, 1}, {0, 0, 0}}, {0, 1}},
        {"compared with the record before, not the latest time",
         {{23, 0, 0}, {20, 0, 0}, {10, 0, 0}},
         {0, 0, 0}},
    };
    for (const auto& c : cases) {
        DayCounter counter;
        std::vector<std::uint32_t> days;
        for (const TimeOfDay time : c.times)
            days.push_back(counter.Count(time));
        EXPECT_EQ(days, c.days) << c.what;
    }
}

TEST(EntryDays, KeepsChangesAndAnswersEveryPosition) {
    EntryDays days;
    for (std::size_t position = 0; position < 10; ++position)
        days.Add(position, position < 4 ? 0 : position < 7 ? 1 : 3);
    const std::vector<std::uint32_t> expected{0, 0, 0, 0, 1, 1, 1, 3, 3, 3};
    for (std::size_t position = 0; position < expected.size(); ++position)
        EXPECT_EQ(days.DayAt(position), expected[position]) << position;
    EXPECT_EQ(days.LastDay(), 3U);
    EXPECT_EQ(EntryDays().DayAt(5), 0U);
}

std::vector<std::uint32_t> DaysOfEntries(const FileDesign& design) {
    std::vector<std::uint32_t> days;
    std::size_t position = 0;
    for (const HourGroup& group : design.GetHourGroups())
        for (std::size_t i = 0; i < group.size(); ++i)
            days.push_back(design.GetEntryDays().DayAt(position++));
    return days;
}

TEST(FileDesignDays, CountsMidnightsInFileOrderAndKeepsTheTimeOfDay) {
    TempDir dir;
    RecordingBuilder builder;
    // Day 0: a periodic sample and a block of trigger samples just before midnight.
    builder.Periodic({23, 59, 57});
    for (int i = 0; i < 512; ++i)
        builder.Trigger({23, 59, static_cast<std::uint8_t>(i < 300 ? 58 : 59)}, 0.5, 0.0, 1.0);
    // Day 1: trigger samples that wait for their block, a clock set back a little, a burst in
    // the evening that completes the block.
    for (int i = 0; i < 212; ++i)
        builder.Trigger({0, 0, 0}, 0.5, 0.0, 1.0);
    builder.Periodic({0, 0, 5}).Periodic({0, 0, 2}).Periodic({12, 0, 0});
    for (int i = 0; i < 300; ++i)
        builder.Trigger({18, 30, 0}, 0.5, 0.0, 1.0);
    // Days 2 and 3.
    builder.Periodic({1, 0, 0}).Periodic({23, 0, 0}).Periodic({0, 10, 0});
    FileDesign design;
    ASSERT_TRUE(design.OpenFile(builder.WriteTo(dir / "r.BIN")));

    // Entries: 23:59:57, the burst of 23:59:58, 00:00:05, 00:00:02, 12:00:00, the burst of
    // 00:00:00 and the one of 18:30:00 (day 1), 01:00:00, 23:00:00 (day 2), 00:10:00 (day 3).
    EXPECT_EQ(DaysOfEntries(design), (std::vector<std::uint32_t>{0, 0, 1, 1, 1, 1, 1, 2, 2, 3}));
    EXPECT_EQ(design.GetStartDay(), 0U);
    EXPECT_EQ(design.GetEndDay(), 3U);
    // Lists keep the time of day alone.
    EXPECT_EQ(design.GetStartTime(), (TimeOfDay{23, 59, 57}));
    EXPECT_EQ(design.GetEndTime(), (TimeOfDay{0, 10, 0}));
    EXPECT_EQ(design.GetBursts()[1].time, (TimeOfDay{0, 0, 0}));

    // The block that begins after midnight keeps its own time on its own day, rather than
    // one second after the block before midnight.
    const std::vector<std::pair<TimeOfDay, std::uint32_t>> expectedPeaks{
        {{23, 59, 57}, 0}, {{23, 59, 58}, 0}, {{0, 0, 5}, 1},  {{0, 0, 2}, 1},  {{12, 0, 0}, 1},
        {{0, 0, 0}, 1},    {{1, 0, 0}, 2},    {{23, 0, 0}, 2}, {{0, 10, 0}, 3},
    };
    const auto& peaks = design.GetPeakFrequencies();
    ASSERT_EQ(peaks.size(), expectedPeaks.size());
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        EXPECT_EQ(peaks[i].time, expectedPeaks[i].first) << i;
        EXPECT_EQ(design.GetPeakFrequencyDays().DayAt(i), expectedPeaks[i].second) << i;
    }
}

TEST(FileDesignDays, ARecordingWithinOneDayHasNoDayAfterTheFirst) {
    TempDir dir;
    RecordingBuilder builder;
    builder.Periodic({10, 0, 0}).Periodic({9, 0, 0}).Periodic({10, 0, 1});
    FileDesign design;
    ASSERT_TRUE(design.OpenFile(builder.WriteTo(dir / "r.BIN")));
    EXPECT_EQ(DaysOfEntries(design), (std::vector<std::uint32_t>{0, 0, 0}));
    EXPECT_EQ(design.GetEndDay(), 0U);
}

} // namespace
} // namespace joltscope
