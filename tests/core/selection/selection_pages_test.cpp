/*
 * Tests the page arithmetic for a selection table with a title row, the data rows and a total row.
 * Pages start 27 rows apart, counted from table row 1, in int64 so very long recordings fit.
 */
#include <gtest/gtest.h>

#include "core/selection/selection_pages.h"

namespace joltscope {
namespace {

// 100 data rows: 102 table rows with the title and the total row.
TEST(SelectionPages, StepByTwentySevenRowsAndStopAtTheEnd) {
    constexpr std::int64_t rows = 102;
    // Next adds 27 while the result stays below the row count: 55 + 27 = 82 < 102, but 82 + 27 =
    // 109 gives none.
    EXPECT_EQ(NextSelectionPage(1, rows), 28);
    EXPECT_EQ(NextSelectionPage(28, rows), 55);
    EXPECT_EQ(NextSelectionPage(55, rows), 82);
    EXPECT_EQ(NextSelectionPage(82, rows), std::nullopt);
    // The last page starts at rows − 27 = 75; from 82, already past it, there is none.
    EXPECT_EQ(LastSelectionPage(1, rows), 75);
    EXPECT_EQ(LastSelectionPage(82, rows), std::nullopt);
    EXPECT_EQ(PreviousSelectionPage(28), 1);
    EXPECT_EQ(PreviousSelectionPage(75), 48);
    // Previous subtracts 27 but stops at 1: 27 − 27 = 0 becomes 1.
    EXPECT_EQ(PreviousSelectionPage(27), 1);
    EXPECT_EQ(FirstSelectionPage(), 1);
}

TEST(SelectionPages, AShortListHasNoOtherPage) {
    EXPECT_EQ(NextSelectionPage(1, 2), std::nullopt); // title and total row only
    EXPECT_EQ(LastSelectionPage(1, 27), std::nullopt);
    // 28 rows leave a last page at 1, the current page itself; 27 rows leave none.
    EXPECT_EQ(LastSelectionPage(1, 28), 1);
}

TEST(SelectionPages, AWholeRecordingSelectionReachesItsLastPage) {
    constexpr std::int64_t rows = 17'000'002;
    EXPECT_EQ(LastSelectionPage(1, rows), rows - 27);
}

} // namespace
} // namespace joltscope
