// Paging of the data list: 512 rows a page, rows and pages numbered from 1. Each page button
// asks for the page it would show from the page shown now (0 before any page was shown) and
// gets nothing when that page does not exist.
#pragma once

#include <cstdint>
#include <optional>

namespace joltscope {

inline constexpr std::int64_t kRowsPerPage = 512;

struct DataPage {
    std::int64_t firstRow = 0; // 1-based, inclusive
    std::int64_t lastRow = 0;
    int number = 0; // the page number to show after moving there
};

int PageCount(std::int64_t totalRows);

std::optional<DataPage> FirstPage(int current);
std::optional<DataPage> PreviousPage(int current);
std::optional<DataPage> NextPage(int current, std::int64_t totalRows);
std::optional<DataPage> LastPage(int current, std::int64_t totalRows);

} // namespace joltscope
