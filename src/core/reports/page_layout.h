// Where each part of the printed report lies on the page, in printer pixels: the title, the
// report lines, the channel table and the wave picture. A pure function of the printer's
// metrics, so the page is the same on paper, in a PDF and in the tests.
#pragma once

#include <array>

#include "core/reports/report_content.h"

namespace joltscope {

struct PrinterMetrics {
    int screenDpi = 96; // logical pixels per inch of the screen the picture was taken on
    int dpiX = 96;      // the printer's logical pixels per inch
    int dpiY = 96;
    int pageWidth = 0; // printable width in printer pixels
    // Width of the title as the printer draws it in its 12-point bold title font.
    int titleTextWidth = 0;
};

struct PagePoint {
    int x = 0;
    int y = 0;
    bool operator==(const PagePoint&) const = default;
};

struct PageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PageRect&) const = default;
};

// Text positions are the top left corner of the text.
struct ReportPageLayout {
    int titleFontHeight = 0; // pixels of the 12-point title font
    int lineFontHeight = 0;  // pixels of the 9-point text font
    PagePoint title;
    std::array<std::array<PagePoint, kReportLineColumns>, kReportLineCount> lines;
    // The shocks' line, under the report lines and in their columns.
    std::array<PagePoint, kReportLineColumns> shockSummary;
    std::array<std::array<PagePoint, kChannelColumns>, kChannelRowCount> channels;
    // The largest shocks, right of the channel table: the title row beside its title row, the
    // shocks beside the channel rows.
    std::array<std::array<PagePoint, kShockColumns>, kLargestShockRows + 1> largestShocks;
    PageRect picture;
};

inline constexpr int kTitlePoints = 12;
inline constexpr int kTextPoints = 9;

// Pixels of a font of `points` at `dpi`, rounded to the nearest.
int FontPixelHeight(int points, int dpi);

// The title is centred by its measured width; lines and columns step by the text line height
// h = font height + 20, from the left margin 6·h; the shocks' line follows the report lines,
// the largest shocks stand 26·h right of the channel table's first column; the picture spans 700 ×
// 500 screen pixels converted to printer pixels, its right edge at 700 screen pixels from the
// printable left.
ReportPageLayout LayOutReportPage(const PrinterMetrics& printer);

} // namespace joltscope
