// The texts of a selection list, UTF-8, the same in both editions: the title row, the cells
// of a row ("hh:mm:ss" or "hh:mm:ss:zzz", "%.4f" g, "%d", the trigger mark "是") and the total
// row ("总点数" and the number of rows).
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/selection/sample_selection.h"

namespace joltscope {

inline constexpr int kSelectionColumns = 7;

const std::array<std::string, kSelectionColumns>& SelectionTitles();
std::string SelectionCellText(const SelectedSample& row, int column);
std::string SelectionTotalText(std::size_t rows, int column);

} // namespace joltscope
