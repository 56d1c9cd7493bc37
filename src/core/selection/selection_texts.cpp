/*
 * Produces the selection list's cell and total texts. Columns shared with the data list use its
 * formatter, and the trigger mark and the millisecond suffix are added here.
 */
#include "core/selection/selection_texts.h"

#include <cstdio>

#include "core/recordings/data_row_texts.h"

namespace joltscope {
namespace {

// The selection list's columns are the data list's, so its cells are the data list's texts.
DataPoint AsDataRow(const SelectedSample& row) {
    // The trigger flag and the milliseconds are dropped in this conversion; SelectionCellText adds
    // them back.
    return {row.time, row.x, row.y, row.z, row.temperature, row.humidity};
}

} // namespace

const std::array<std::string, kSelectionColumns>& SelectionTitles() {
    static const std::array<std::string, kSelectionColumns> titles{
        "时间", "X通道", "Y通道", "Z通道", "温度", "湿度", "触发"};
    return titles;
}

std::string SelectionCellText(const SelectedSample& row, int column) {
    // Any column outside 0 to 6 gives an empty cell.
    if (column < 0 || column >= kSelectionColumns)
        return {};
    // Selection columns are numbered as DataColumn, so the index casts directly.
    const auto dataColumn = static_cast<DataColumn>(column);
    if (dataColumn == DataColumn::Trigger)
        return row.trigger ? "是" : "";
    std::string text = DataCellText(AsDataRow(row), dataColumn);
    // Only rows chosen by time window carry a non-negative millisecond, so a row at 10:00:00 with
    // millisecond 5 shows as 10:00:00:005.
    if (dataColumn == DataColumn::Time && row.millisecond >= 0) {
        // Eight bytes hold the colon, three digits and the terminator; snprintf truncates anything
        // longer to fit.
        char milliseconds[8];
        std::snprintf(milliseconds, sizeof milliseconds, ":%03d", row.millisecond);
        text += milliseconds;
    }
    return text;
}

std::string SelectionTotalText(std::size_t rows, int column) {
    // The total row puts its label in the time column and the count in the X column, and leaves
    // every other column empty.
    if (column == static_cast<int>(DataColumn::Time))
        return "总点数";
    if (column == static_cast<int>(DataColumn::X))
        return std::to_string(rows);
    return {};
}

} // namespace joltscope
