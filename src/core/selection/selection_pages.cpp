/*
 * Computes the new top row for each paging button from the current top and the row count; clamping
 * what is shown is left to the table.
 */
#include "core/selection/selection_pages.h"

namespace joltscope {

std::int64_t FirstSelectionPage() {
    return 1;
}

std::int64_t PreviousSelectionPage(std::int64_t top) {
    // From top 30 the previous page starts at 3, while from top 20 it goes back to row 1.
    return top > kSelectionPageRows ? top - kSelectionPageRows : 1;
}

std::optional<std::int64_t> NextSelectionPage(std::int64_t top, std::int64_t rows) {
    // There is no next page once another 27 rows would pass the count: top 10 with 40 rows moves
    // to 37, and top 20 with 40 rows gives nothing.
    if (top + kSelectionPageRows > rows)
        return std::nullopt;
    return top + kSelectionPageRows;
}

std::optional<std::int64_t> LastSelectionPage(std::int64_t top, std::int64_t rows) {
    if (top + kSelectionPageRows > rows)
        return std::nullopt;
    // The last page puts row rows − 27 at the top, which is 73 for 100 rows.
    return rows - kSelectionPageRows;
}

} // namespace joltscope
