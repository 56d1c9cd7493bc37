/*
 * Tests the warning value entered by the user and whether a recording reaches it.
 * ParseWarningValue trims spaces, reads plain or exponent decimals, and accepts values above 0 up
 * to and including 16. It refuses other numbers as out of range, and empty text, trailing
 * characters, a comma, nan and inf as not a number. AccelerationExtremes uses trigger extremes
 * when the recording has them and otherwise computes extremes from periodic samples.
 * ReachesWarningValue then compares the warning value with the absolute extremes.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/selection/warning_value.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::RecordingBuilder;
using testing::TempDir;

// 16 itself is accepted and 16.0001 is not; 0 and negatives fall outside the range rather than
// failing to parse.
TEST(ParseWarningValue, AcceptsAboveZeroUpToSixteenAndTellsWhyOthersAreRefused) {
    struct Case {
        std::string text;
        WarningValueCheck check;
    };
    const Case cases[] = {
        {"16", WarningValueCheck::Accepted},     {"3", WarningValueCheck::Accepted},
        {" 2.5 ", WarningValueCheck::Accepted},  {"1e1", WarningValueCheck::Accepted},
        {"0.0001", WarningValueCheck::Accepted}, {"0", WarningValueCheck::OutOfRange},
        {"-3.5", WarningValueCheck::OutOfRange}, {"16.0001", WarningValueCheck::OutOfRange},
        {"", WarningValueCheck::NotANumber},     {"   ", WarningValueCheck::NotANumber},
        {"abc", WarningValueCheck::NotANumber},  {"3g", WarningValueCheck::NotANumber},
        {"nan", WarningValueCheck::NotANumber},  {"inf", WarningValueCheck::NotANumber},
        {"2,5", WarningValueCheck::NotANumber},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseWarningValue(c.text).check, c.check) << '"' << c.text << '"';
    // The parsed number comes back in value alongside the check.
    EXPECT_EQ(ParseWarningValue("16").value, 16.0);
}

// A recording without a full block of trigger samples keeps the starting extremes (+16/-16),
// which no sample had: the warning value is then tested against its periodic samples.
TEST(ReachesWarningValue, ARecordingWithoutTriggerSamplesIsTestedOnItsPeriodicSamples) {
    // Two periodic samples and no trigger samples, so no trigger extremes exist.
    TempDir dir;
    FileDesign quiet;
    ASSERT_TRUE(quiet.OpenFile(RecordingBuilder()
                                   .Periodic({8, 0, 0}, 0.1, -3.5, 1.0)
                                   .Periodic({8, 0, 1}, 0.2, 0.0, 1.0)
                                   .WriteTo(dir / "quiet.BIN")));
    EXPECT_FALSE(quiet.HasTriggerExtremes());
    // The stored extremes keep their starting values; only AccelerationExtremes replaces them with
    // periodic ones.
    EXPECT_EQ(quiet.GetExtremes().max.x, -16.0F); // the model itself is left as it is
    const std::optional<Extremes> extremes = AccelerationExtremes(quiet);
    ASSERT_TRUE(extremes);
    EXPECT_EQ(extremes->min.y, -3.5F);
    EXPECT_EQ(extremes->max.z, 1.0F);
    // Y's minimum of −3.5 reaches 3.5 by its absolute value; 3.6 and 16 are above every periodic
    // value.
    EXPECT_TRUE(ReachesWarningValue(quiet, 3.5F));
    EXPECT_FALSE(ReachesWarningValue(quiet, 3.6F));
    EXPECT_FALSE(ReachesWarningValue(quiet, 16.0F));

    // 511 trigger samples fill no block: no sample is kept at all.
    RecordingBuilder unfinished;
    // Fewer than 512 trigger samples and no periodic sample leave the recording with no samples to
    // measure.
    for (int i = 0; i < 511; ++i)
        unfinished.Trigger({8, 0, 0}, 9.0, 9.0, 9.0);
    FileDesign empty;
    ASSERT_TRUE(empty.OpenFile(unfinished.WriteTo(dir / "empty.BIN")));
    EXPECT_FALSE(AccelerationExtremes(empty));
    // With no extremes at all, even the smallest warning value is not reached.
    EXPECT_FALSE(ReachesWarningValue(empty, 0.001F));
}

// Trigger extremes exist, so the periodic 9 g on Y must not count.
TEST(ReachesWarningValue, ARecordingWithTriggerSamplesIsTestedOnTheirExtremesOnly) {
    TempDir dir;
    RecordingBuilder builder;
    builder.Periodic({8, 0, 0}, 0.0, 9.0, 1.0); // periodic values take no part
    for (int i = 0; i < 512; ++i)
        builder.Trigger({8, 0, 5}, 100.0, 0.0, 0.0); // limited to 16 g
    FileDesign design;
    ASSERT_TRUE(design.OpenFile(builder.WriteTo(dir / "r.BIN")));
    ASSERT_TRUE(design.HasTriggerExtremes());
    // X is limited to 16 g, so the largest accepted warning value is reached exactly.
    EXPECT_TRUE(ReachesWarningValue(design, 16.0F));
    const Extremes extremes = *AccelerationExtremes(design);
    EXPECT_EQ(extremes.max.x, 16.0F);
    // Max Y below 9 shows that the periodic sample was left out of the extremes.
    EXPECT_LT(extremes.max.y, 9.0F);
}

} // namespace
} // namespace joltscope
