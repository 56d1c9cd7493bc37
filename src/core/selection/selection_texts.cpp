#include "core/selection/selection_texts.h"

#include <cstdio>

namespace joltscope {
namespace {

enum Column { Time, X, Y, Z, Temperature, Humidity, Trigger };

std::string Printed(const char* format, auto... values) {
    char text[48];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

} // namespace

const std::array<std::string, kSelectionColumns>& SelectionTitles() {
    static const std::array<std::string, kSelectionColumns> titles{
        "时间", "X通道", "Y通道", "Z通道", "温度", "湿度", "触发"};
    return titles;
}

std::string SelectionCellText(const SelectedSample& row, int column) {
    switch (column) {
    case Time:
        if (row.millisecond >= 0)
            return Printed("%02u:%02u:%02u:%03d", row.time.hour, row.time.minute, row.time.second,
                           row.millisecond);
        return Printed("%02u:%02u:%02u", row.time.hour, row.time.minute, row.time.second);
    case X:
        return Printed("%.4f", static_cast<double>(row.x));
    case Y:
        return Printed("%.4f", static_cast<double>(row.y));
    case Z:
        return Printed("%.4f", static_cast<double>(row.z));
    case Temperature:
        return std::to_string(row.temperature);
    case Humidity:
        return std::to_string(row.humidity);
    case Trigger:
        return row.trigger ? "是" : "";
    default:
        return {};
    }
}

std::string SelectionTotalText(std::size_t rows, int column) {
    if (column == Time)
        return "总点数";
    if (column == X)
        return std::to_string(rows);
    return {};
}

} // namespace joltscope
