/*
 * Tests SampleSelection, which lists rows from an opened recording in time order. ByWarnValue
 * picks periodic samples and single burst samples whose absolute value reaches a threshold. ByTime
 * picks every periodic sample and every whole burst inside an inclusive window. The tests read
 * rows back as the table's cell texts through SelectionCellText. Periodic rows show seconds only.
 * Burst rows add a millisecond equal to the sample's index in its burst. Column 6 is filled only
 * for trigger samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/selection/sample_selection.h"
#include "core/selection/selection_texts.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::RecordingBuilder;
using testing::TempDir;

// Periodic 10:00:00 (X -3.5 g, -5 °C) and 10:00:01; a burst of 600 trigger samples at 10:00:05
// whose X swells to about 2 g and one of 424 quiet samples at 10:00:20; periodic 10:00:30,
// and 11:00:00 (X 4 g) in a second hour list.
FileDesign MixedRecording(const TempDir& dir) {
    // Periodic samples the test leaves unset show 20 and 50 in columns 4 and 5, as the 11:00:00
    // row below expects.
    RecordingBuilder builder;
    // The fifth and sixth arguments are columns 4 and 5 of the row, here −5 and 40.
    builder.Periodic({10, 0, 0}, -3.5, 0.0, 1.0, -5, 40).Periodic({10, 0, 1}, 1.0, 0.0, 1.0);
    for (int i = 0; i < 600; ++i) {
        // The amplitude grows linearly from 0 toward 2 g over the burst, so its largest samples
        // lie near the end.
        const double swell = 2.0 * i / 600.0;
        // A 50 Hz sine at 3200 samples per second, on X only; Z stays at 0.5 g.
        builder.Trigger({10, 0, 5}, swell * std::sin(2 * std::numbers::pi * 50 * i / 3200.0), 0.0,
                        0.5);
    }
    // 600 + 424 = 1024 samples fill exactly two blocks of 512. Without these samples, the unfilled
    // block would not be kept as samples.
    for (int i = 0; i < 424; ++i)
        builder.Trigger({10, 0, 20}, 0.3, 0.0, 0.5);
    builder.Periodic({10, 0, 30}).Periodic({11, 0, 0}, 4.0, 0.0, 1.0);
    FileDesign design;
    // EXPECT rather than ASSERT, because ASSERT cannot return from a function that returns a
    // value.
    EXPECT_TRUE(design.OpenFile(builder.WriteTo(dir / "mixed.BIN")))
        << design.LastError().describe();
    return design;
}

// All kSelectionColumns cell texts of one row, for comparing whole rows.
std::vector<std::string> RowTexts(const SampleSelection& selection, std::size_t row) {
    std::vector<std::string> texts;
    for (int column = 0; column < kSelectionColumns; ++column)
        texts.push_back(SelectionCellText(selection.Row(row), column));
    return texts;
}

// Column 0 alone, so tests can check which rows were picked and in what order.
std::vector<std::string> Times(const SampleSelection& selection) {
    std::vector<std::string> times;
    for (std::size_t i = 0; i < selection.Count(); ++i)
        times.push_back(SelectionCellText(selection.Row(i), 0));
    return times;
}

float LargestAbsolute(const TriggerSample& s) {
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

// At 3.5 g: −3.5 reaches by its absolute value, 4.0 exceeds it, and 1.0 and the roughly 2 g burst
// stay below. That leaves two rows. Values show four decimals.
TEST(SampleSelection, ByWarnValueListsPeriodicSamplesByTheirAbsoluteValues) {
    TempDir dir;
    const FileDesign design = MixedRecording(dir);
    const SampleSelection selection = SampleSelection::ByWarnValue(design, 3.5F);
    ASSERT_EQ(selection.Count(), 2U);
    EXPECT_EQ(RowTexts(selection, 0), (std::vector<std::string>{"10:00:00", "-3.5000", "0.0000",
                                                                "1.0000", "-5", "40", ""}));
    EXPECT_EQ(RowTexts(selection, 1),
              (std::vector<std::string>{"11:00:00", "4.0000", "0.0000", "1.0000", "20", "50", ""}));
}

// The burst entry itself is not tested; of its 600 samples the two largest reach the value,
// the second largest exactly.
TEST(SampleSelection, ByWarnValueListsOnlyTheBurstSamplesThatReachTheValue) {
    TempDir dir;
    const FileDesign design = MixedRecording(dir);
    ASSERT_EQ(design.GetBursts().size(), 2U);
    ASSERT_EQ(design.GetBursts()[0].sampleCount, 600U);
    std::vector<float> largest;
    for (const TriggerSample& s : design.GetBurstSamples(0))
        largest.push_back(LargestAbsolute(s));
    std::sort(largest.begin(), largest.end(), std::greater<>());
    // The second largest must be strictly above the third, so a threshold at it picks exactly two
    // burst samples.
    ASSERT_GT(largest[1], largest[2]);
    // It stays below 3.5 g, so the −3.5 and 4.0 periodic samples are still listed around the burst
    // samples.
    ASSERT_LT(largest[1], 3.5F);

    const SampleSelection selection = SampleSelection::ByWarnValue(design, largest[1]);
    EXPECT_EQ(Times(selection),
              (std::vector<std::string>{"10:00:00", "10:00:05", "10:00:05", "11:00:00"}));
    // Rows 1 and 2 are the burst samples: they carry the trigger mark, and X is the axis that
    // reached the value.
    for (std::size_t row : {1U, 2U}) {
        EXPECT_EQ(SelectionCellText(selection.Row(row), 6), "是");
        EXPECT_GE(std::fabs(selection.Row(row).x), largest[1]);
    }
}

// An empty selection still has its total row: column 0 is the label, column 1 the count "0", and
// column 2 is empty.
TEST(SampleSelection, ASelectionOfNothingHasOnlyItsTotal) {
    TempDir dir;
    const FileDesign design = MixedRecording(dir);
    EXPECT_EQ(SampleSelection::ByWarnValue(design, 16.0F).Count(), 0U);
    EXPECT_EQ(SampleSelection::ByTime(design, {12, 0, 0}, {13, 0, 0}).Count(), 0U);
    EXPECT_EQ(SelectionTotalText(0, 0), "总点数");
    EXPECT_EQ(SelectionTotalText(0, 1), "0");
    EXPECT_EQ(SelectionTotalText(0, 2), "");
    EXPECT_EQ(SelectionTitles()[0], "时间");
    EXPECT_EQ(SelectionTitles()[6], "触发");
}

// The whole day holds 2 periodic samples, then both bursts whole (600 + 424 rows), then 2 periodic
// samples: 1028 rows. Burst rows run from :000 up to one less than their burst's sample count.
TEST(SampleSelection, ByTimeListsEveryEntryInsideAndWholeBurstsAtMillisecondSteps) {
    TempDir dir;
    const FileDesign design = MixedRecording(dir);

    const SampleSelection day = SampleSelection::ByTime(design, {0, 0, 0}, {23, 59, 59});
    ASSERT_EQ(day.Count(), 2U + 600U + 424U + 2U);
    EXPECT_EQ(SelectionCellText(day.Row(0), 0), "10:00:00");
    EXPECT_EQ(SelectionCellText(day.Row(1), 6), "");
    EXPECT_EQ(SelectionCellText(day.Row(2), 0), "10:00:05:000");
    EXPECT_EQ(SelectionCellText(day.Row(3), 0), "10:00:05:001");
    EXPECT_EQ(SelectionCellText(day.Row(601), 0), "10:00:05:599");
    EXPECT_EQ(SelectionCellText(day.Row(602), 0), "10:00:20:000");
    EXPECT_EQ(SelectionCellText(day.Row(1025), 0), "10:00:20:423");
    EXPECT_EQ(SelectionCellText(day.Row(1025), 6), "是");
    EXPECT_EQ(SelectionCellText(day.Row(1026), 0), "10:00:30");
    EXPECT_EQ(SelectionCellText(day.Row(1027), 0), "11:00:00");

    // One second: every sample of the burst stamped with it, whatever its value.
    const SampleSelection second = SampleSelection::ByTime(design, {10, 0, 5}, {10, 0, 5});
    // A window of the single second 10:00:05 takes all 600 samples of burst 0, with no threshold
    // applied.
    ASSERT_EQ(second.Count(), 600U);
    const auto samples = design.GetBurstSamples(0);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        ASSERT_EQ(second.Row(i).millisecond, static_cast<int>(i));
        // Each row keeps the burst sample's X value unchanged, as a float.
        ASSERT_EQ(second.Row(i).x, float{samples[i].x});
    }

    // Both ends included; a burst outside is not listed at all.
    EXPECT_EQ(Times(SampleSelection::ByTime(design, {10, 0, 0}, {10, 0, 4})),
              (std::vector<std::string>{"10:00:00", "10:00:01"}));
    // The window lies between the two bursts' seconds, so nothing is listed.
    EXPECT_EQ(SampleSelection::ByTime(design, {10, 0, 6}, {10, 0, 19}).Count(), 0U);
}

TEST(SampleSelection, KeepsFourBytesARow) {
    TempDir dir;
    const FileDesign design = MixedRecording(dir);
    const SampleSelection day = SampleSelection::ByTime(design, {0, 0, 0}, {23, 59, 59});
    // Four bytes per row: 1028 rows make 4112 bytes.
    EXPECT_EQ(day.RowBytes(), day.Count() * 4);
}

} // namespace
} // namespace joltscope
