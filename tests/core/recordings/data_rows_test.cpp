/*
 * Tests DataRows, which turns an opened recording into the flat list the data view pages through,
 * and the page buttons from data_pages. Each periodic entry is one row and each trigger sample of
 * a burst is one row, in recorded order. Rows(first, count) must give the same rows as the
 * matching stretch of the whole list and stops at its end. The page functions move between pages
 * of 512 rows and return nothing when the target page is the current one or does not exist.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "core/recordings/data_pages.h"
#include "core/recordings/data_rows.h"
#include "core/recordings/file_design.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::RecordingBuilder;
using testing::TempDir;

FileDesign Open(const RecordingBuilder& builder, const TempDir& dir) {
    FileDesign design;
    EXPECT_TRUE(design.OpenFile(builder.WriteTo(dir / "r.BIN"))) << design.LastError().describe();
    return design;
}

// Periodic samples at 09:59:58 and 09:59:59 (temperature marks the sample), a burst of 1000 and
// one of 24 trigger samples (x marks the sample number), then periodic 10:00:10 to 10:00:12,
// the last two in a second hour list.
RecordingBuilder MixedRecording() {
    RecordingBuilder builder;
    // Two periodic entries, with temperatures 1 and 2, come before the bursts.
    builder.Periodic({9, 59, 58}, 0, 0, 1, 1).Periodic({9, 59, 59}, 0, 0, 1, 2);
    // 1024 trigger samples in one second, which the recording holds as two bursts of 1000 and 24.
    for (int i = 0; i < 1024; ++i) {
        builder.Trigger({9, 59, 59}, 0.0, 0.0, 0.0);
    }
    builder.Periodic({10, 0, 10}, 0, 0, 1, 3).Periodic({10, 0, 11}, 0, 0, 1, 4);
    return builder;
}

TEST(DataRows, CountsPeriodicEntriesOnceAndBurstsBySample) {
    TempDir dir;
    const FileDesign design = Open(MixedRecording(), dir);
    ASSERT_EQ(design.GetBursts().size(), 2U);
    const DataRows rows(design);
    // Two periodic entries, 1024 burst rows and two more periodic entries make 1028 rows.
    EXPECT_EQ(rows.Count(), 2U + 1000U + 24U + 2U);
}

TEST(DataRows, AnyStretchEqualsTheSameStretchOfTheWholeList) {
    TempDir dir;
    const FileDesign design = Open(MixedRecording(), dir);
    const DataRows rows(design);
    const std::vector<DataPoint> all = rows.Rows(0, rows.Count());
    ASSERT_EQ(all.size(), rows.Count());

    // Hour lists in order, bursts as many rows with the burst's time.
    EXPECT_EQ(all[0].temperature, 1);
    EXPECT_EQ(all[1].temperature, 2);
    // Rows 2 to 1001 are the first burst's 1000 samples, each with the burst's time and HasBurst
    // false.
    for (std::size_t i = 2; i < 1002; ++i) {
        ASSERT_EQ(all[i].time, (TimeOfDay{9, 59, 59})) << i;
        ASSERT_FALSE(all[i].HasBurst());
    }
    EXPECT_EQ(all[1002].time,
              (TimeOfDay{10, 0, 0})); // the burst cut at 1000 goes on a second later
    // Rows 1002 to 1025 are the second burst's 24 samples, so the periodic entries after them are
    // rows 1026 and 1027.
    EXPECT_EQ(all[1026].temperature, 3);
    EXPECT_EQ(all[1027].temperature, 4);

    for (const auto& [first, count] : std::vector<std::pair<std::uint64_t, std::uint64_t>>{
             {0, 1}, {1, 2}, {2, 1}, {500, 512}, {1001, 2}, {1025, 3}, {1027, 5}}) {
        const std::vector<DataPoint> part = rows.Rows(first, count);
        const std::uint64_t expected = std::min(count, rows.Count() - first);
        ASSERT_EQ(part.size(), expected) << first;
        for (std::size_t i = 0; i < part.size(); ++i) {
            EXPECT_EQ(part[i], all[first + i]) << first << "+" << i;
        }
    }
    // Starting at Count itself gives an empty list.
    EXPECT_TRUE(rows.Rows(rows.Count(), 10).empty());
}

TEST(DataRows, RecordingWithoutEntriesHasNoRows) {
    TempDir dir;
    RecordingBuilder builder;
    // A recording with 511 trigger samples and no periodic entry gives no rows at all; so does a
    // DataRows built without a recording.
    for (int i = 0; i < 511; ++i) {
        builder.Trigger({8, 0, 0}, 1.0, 0.0, 0.0);
    }
    const FileDesign design = Open(builder, dir);
    const DataRows rows(design);
    EXPECT_EQ(rows.Count(), 0U);
    EXPECT_TRUE(rows.Rows(0, 512).empty());
    EXPECT_EQ(DataRows().Count(), 0U);
}

struct PageCase {
    const char* button;
    int current;
    std::int64_t total;
    std::optional<DataPage> expected;
};

// Maps the button text to its function; any text other than the first three means "last".
std::optional<DataPage> Press(const PageCase& c) {
    const std::string button = c.button;
    if (button == "first")
        return FirstPage(c.current);
    if (button == "previous")
        return PreviousPage(c.current);
    if (button == "next")
        return NextPage(c.current, c.total);
    return LastPage(c.current, c.total);
}

TEST(DataPages, EachButtonMovesOnlyToAPageThatExists) {
    // Pages hold 512 rows and are numbered from one; current 0 means no page is shown. DataPage
    // holds the first and last row, both counted from one and inclusive, then the page number, so
    // with 1025 rows page 3 runs from 1025 to 1025.
    const PageCase cases[] = {
        // Nothing shown yet or no rows: only "next" and "last" may act, and only with rows.
        {"first", 0, 1025, std::nullopt},
        {"previous", 0, 1025, std::nullopt},
        {"next", 0, 0, std::nullopt},
        {"last", 0, 0, std::nullopt},
        {"next", 0, 1025, DataPage{1, 512, 1}},
        {"last", 0, 1025, DataPage{1025, 1025, 3}},
        // At the first page.
        {"first", 1, 1025, std::nullopt},
        {"previous", 1, 1025, std::nullopt},
        {"next", 1, 1025, DataPage{513, 1024, 2}},
        // In the middle.
        {"first", 2, 1025, DataPage{1, 512, 1}},
        {"previous", 2, 1025, DataPage{1, 512, 1}},
        {"previous", 3, 1025, DataPage{513, 1024, 2}},
        // At the last page.
        {"next", 3, 1025, std::nullopt},
        {"last", 3, 1025, std::nullopt},
        {"next", 2, 1024, std::nullopt},
        {"last", 1, 512, std::nullopt},
        {"next", 1, 513, DataPage{513, 513, 2}},
    };
    for (const PageCase& c : cases) {
        const std::optional<DataPage> page = Press(c);
        SCOPED_TRACE(std::string(c.button) + " from page " + std::to_string(c.current) + " of " +
                     std::to_string(c.total) + " rows");
        // A press that should do nothing must give no page at all, not an empty one.
        ASSERT_EQ(page.has_value(), c.expected.has_value());
        if (page) {
            EXPECT_EQ(page->firstRow, c.expected->firstRow);
            EXPECT_EQ(page->lastRow, c.expected->lastRow);
            EXPECT_EQ(page->number, c.expected->number);
        }
    }
}

TEST(DataPages, PageCountRoundsUp) {
    EXPECT_EQ(PageCount(0), 0);
    EXPECT_EQ(PageCount(1), 1);
    EXPECT_EQ(PageCount(512), 1);
    // 1025 rows need a third page for their last row.
    EXPECT_EQ(PageCount(1025), 3);
    // 17,000,000 / 512 = 33203.125, rounded up to 33204.
    EXPECT_EQ(PageCount(17'000'000), 33204);
}

} // namespace
} // namespace joltscope
