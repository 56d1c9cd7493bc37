#include <gtest/gtest.h>

#include <vector>

#include "core/recordings/hour_grouping.h"
#include "core/recordings/record_decoder.h"
#include "support/recording_builder.h"

namespace joltscope {
namespace {

using testing::RecordingBuilder;

std::vector<std::uint8_t> Records(const RecordingBuilder& builder) {
    return {builder.Bytes().begin() + kHeaderSize, builder.Bytes().end()};
}

// The grouping follows the decoding piece by piece. A piece that ends exactly at a block
// boundary, inside a run of equal times that goes on in the next piece, must not end that run:
// the hour of a later run would otherwise split the hour list too early.
TEST(HourGrouping, FollowsTheDecodingPieceByPiece) {
    RecordingBuilder first;
    RecordingBuilder second;
    first.Periodic({10, 59, 58});
    for (int i = 0; i < 512; ++i) {
        first.Trigger({10, 59, 59}, 1.0, 1.0, 1.0);
        second.Trigger({10, 59, 59}, 1.0, 1.0, 1.0);
    }
    second.Periodic({11, 0, 4});
    for (int i = 0; i < 512; ++i)
        second.Trigger({11, 0, 5}, 1.0, 1.0, 1.0);

    RecordDecoder decoder(2048);
    DecodedRecords& records = decoder.Result();
    const std::vector<PeakFrequencies> peaks(3);
    HourGrouping grouping(records, records.triggers.data(), peaks);
    OpenError error;
    ASSERT_TRUE(decoder.Decode(Records(first), error));
    grouping.Advance(1);
    ASSERT_TRUE(decoder.Decode(Records(second), error));
    grouping.Advance(3);
    const GroupedRecording grouped = grouping.Finish();

    ASSERT_EQ(grouped.bursts.size(), 3U);
    EXPECT_EQ(grouped.bursts[0], (Burst{{10, 59, 59}, 0, 1000}));
    EXPECT_EQ(grouped.bursts[1], (Burst{{11, 0, 0}, 1000, 24, true}));
    EXPECT_EQ(grouped.bursts[2], (Burst{{11, 0, 5}, 1024, 512}));
    ASSERT_EQ(grouped.hourGroups.size(), 2U);
    ASSERT_EQ(grouped.hourGroups[0].size(), 2U);
    EXPECT_EQ(grouped.hourGroups[0][1].burst, 0U);
    ASSERT_EQ(grouped.hourGroups[1].size(), 3U);
    EXPECT_EQ(grouped.hourGroups[1][0].burst, 1U);
    EXPECT_EQ(grouped.hourGroups[1][1].time, (TimeOfDay{11, 0, 4}));
    EXPECT_EQ(grouped.peakFrequencies.size(), 5U);
}

} // namespace
} // namespace joltscope
