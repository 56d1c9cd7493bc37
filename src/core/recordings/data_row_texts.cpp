/*
 * Formats one cell of a data row with std::to_chars into a caller's buffer, with no locale and no
 * terminator. DataCellText wraps that in a std::string for callers that want one.
 */
#include "core/recordings/data_row_texts.h"

#include <charconv>

namespace joltscope {
namespace {

// At least two digits, as "%02u" writes them; an hour of 24 or more stays whole.
char* TwoDigits(unsigned value, char* text, char* end) {
    // 7 gives "07", 24 gives "24" and 123 gives "123".
    if (value < 10)
        *text++ = '0';
    return std::to_chars(text, end, value).ptr;
}

// "%.4f", which std::to_chars gives exactly and many times faster.
char* FourDecimals(float value, char* text, char* end) {
    // The float widens to double exactly, so -0.5 prints as "-0.5000".
    return std::to_chars(text, end, static_cast<double>(value), std::chars_format::fixed, 4).ptr;
}

} // namespace

std::size_t FormatDataCell(const DataPoint& row, DataColumn column, char* text) {
    char* const end = text + kCellTextCapacity;
    char* out = text;
    switch (column) {
    case DataColumn::Time:
        out = TwoDigits(row.time.hour, out, end);
        *out++ = ':';
        out = TwoDigits(row.time.minute, out, end);
        *out++ = ':';
        out = TwoDigits(row.time.second, out, end);
        break;
    case DataColumn::X:
        out = FourDecimals(row.x, out, end);
        break;
    case DataColumn::Y:
        out = FourDecimals(row.y, out, end);
        break;
    case DataColumn::Z:
        out = FourDecimals(row.z, out, end);
        break;
    case DataColumn::Temperature:
        // Widened to int so the signed byte prints as a number, -5 as "-5", and not as a
        // character.
        out = std::to_chars(out, end, static_cast<int>(row.temperature)).ptr;
        break;
    case DataColumn::Humidity:
        out = std::to_chars(out, end, static_cast<int>(row.humidity)).ptr;
        break;
    case DataColumn::Trigger:
        // The trigger cell stays empty and its length is 0.
        break;
    }
    return static_cast<std::size_t>(out - text);
}

std::string DataCellText(const DataPoint& row, DataColumn column) {
    // The string takes the returned length, so the buffer needs no terminator.
    char text[kCellTextCapacity];
    return {text, FormatDataCell(row, column, text)};
}

} // namespace joltscope
