// Paging of a selection list: 27 rows a page. t is the table's top visible row and n its row
// count, both counting the title row (row 0) and the total row; a button that cannot move
// gives nothing. The table itself keeps t within what it can show.
#pragma once

#include <cstdint>
#include <optional>

namespace joltscope {

inline constexpr std::int64_t kSelectionPageRows = 27;

std::int64_t FirstSelectionPage();
std::int64_t PreviousSelectionPage(std::int64_t top);
std::optional<std::int64_t> NextSelectionPage(std::int64_t top, std::int64_t rows);
std::optional<std::int64_t> LastSelectionPage(std::int64_t top, std::int64_t rows);

} // namespace joltscope
