// What both data exports write above the rows: ten lines of the recording header, each a
// label and a value, and the titles of the value columns.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/common/code_page.h"
#include "core/recordings/recording_header.h"

namespace joltscope {

inline constexpr int kExportHeaderLines = 10;

// Device name, software version, format version, trigger value, the six transport texts;
// texts decoded from the recording's code page into UTF-8.
using ExportHeaderValues = std::array<std::string, kExportHeaderLines>;
ExportHeaderValues MakeExportHeaderValues(const RecordingHeader& header, CodePage codePage);

// The trigger value in its shortest form with up to six significant digits, then "g":
// 2 g gives "2g", 1/16 g "0.0625g".
std::string TriggerValueText(float triggerValue);

// The labels of the text file and of the spreadsheet, which differ in two places.
inline constexpr std::array<std::string_view, kExportHeaderLines> kTextHeaderLabels = {
    "Device name:",   "Softwave version:", "Data format version:",
    "Trigger value:", "Motorcycle type:",  "Plate number:",
    "Goods: ",        "Start point:",      "Destination:",
    "Transporter:"};
inline constexpr std::array<std::string_view, kExportHeaderLines> kSheetHeaderLabels = {
    "Device name:",   "Softwave version:", "Data format version:",
    "Trigger value:", "Motorcycle type:",  "Plate number:",
    "Goods:",         "Start point",       "Destination:",
    "Transporter:"};

// Time, X, Y, Z, temperature, humidity.
inline constexpr std::array<std::string_view, 6> kExportColumnTitles = {
    "Time", "X channel", "Y channel", "Z channel", "Temperature", "Huminity"};

} // namespace joltscope
