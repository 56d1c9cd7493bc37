// The report as a word-processor document: the centred title in 15-point 宋体 followed by two
// empty lines; one table (six report lines of two "label:value" cells, a blank row,
// the channel table in five columns, a blank row), then the shocks (their number and the number
// clipped, the title row and the largest shocks, two cells a row); then the wave picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/reports/report_content.h"

namespace joltscope {

struct ReportPicture {
    std::vector<std::uint8_t> pngBytes;
    int widthPixels = 0;
    int heightPixels = 0;
};

// The children of the document body.
std::string ReportDocumentBody(const ReportContent& report, const ReportPicture& picture);

// Writes the document; an existing file is replaced only when the new one is complete.
// Returns an empty string on success, else what went wrong.
std::string WriteReportDocx(const std::filesystem::path& target, const ReportContent& report,
                            const ReportPicture& picture);

} // namespace joltscope
