/*
 * Turns the page shown now into the row range and number of the page a button leads to; page
 * counts come from a rounded-up division.
 */
#include "core/recordings/data_pages.h"

#include <algorithm>

namespace joltscope {

int PageCount(std::int64_t totalRows) {
    // Rounds up and treats a negative total as none: 1,025 rows give (1,025 + 511) / 512 = 3
    // pages.
    return static_cast<int>((std::max<std::int64_t>(totalRows, 0) + kRowsPerPage - 1) /
                            kRowsPerPage);
}

std::optional<DataPage> FirstPage(int current) {
    if (current <= 1) {
        return std::nullopt;
    }
    return DataPage{1, kRowsPerPage, 1};
}

std::optional<DataPage> PreviousPage(int current) {
    if (current <= 1) {
        return std::nullopt;
    }
    const std::int64_t first = (current - 2) * kRowsPerPage + 1;
    return DataPage{first, first + kRowsPerPage - 1, current - 1};
}

std::optional<DataPage> NextPage(int current, std::int64_t totalRows) {
    // From page 0 this yields page 1 whenever a row exists; with 1,000 rows, page 1 leads to rows
    // 513 to 1,000 and page 2 to nothing.
    if (current * kRowsPerPage >= totalRows) {
        return std::nullopt;
    }
    const std::int64_t first = current * kRowsPerPage + 1;
    return DataPage{first, std::min(first + kRowsPerPage - 1, totalRows), current + 1};
}

std::optional<DataPage> LastPage(int current, std::int64_t totalRows) {
    const int last = PageCount(totalRows);
    // With no rows the last page is 0, the same as the page before any was shown, so nothing is
    // returned.
    if (last == current) {
        return std::nullopt;
    }
    return DataPage{(last - 1) * kRowsPerPage + 1, totalRows, last};
}

} // namespace joltscope
