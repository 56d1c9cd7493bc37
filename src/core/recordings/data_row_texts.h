// The texts of a data row as the data list shows them and the exports write them: the time
// "hh:mm:ss", X, Y and Z in g with four decimals, temperature and humidity as signed whole
// numbers, and an empty trigger cell. One place makes them, for every list and file.
#pragma once

#include <cstddef>
#include <string>

#include "core/recordings/data_point.h"

namespace joltscope {

enum class DataColumn { Time, X, Y, Z, Temperature, Humidity, Trigger };

// Time to humidity: the columns that carry a value and that the exports write.
inline constexpr int kValueColumns = 6;
// Room for the longest cell text, a float as large as a float goes written in full.
inline constexpr std::size_t kCellTextCapacity = 48;

// Writes the cell's text into text (kCellTextCapacity bytes) without a terminator and
// returns its length.
std::size_t FormatDataCell(const DataPoint& row, DataColumn column, char* text);

std::string DataCellText(const DataPoint& row, DataColumn column);

} // namespace joltscope
