/*
 * Computes the printer-pixel position of every report text and of the picture box, stepping down
 * the page in multiples of one text line height h. At 96 dpi, for example, the 9-point font is 12
 * pixels and h is 32. The left margin and the first line are then at 192, each line steps 48, the
 * shocks' line lands at 480 and the channel rows start at 592.
 */
#include "core/reports/page_layout.h"

namespace joltscope {
namespace {

// The picture's box on paper, in screen pixels.
constexpr int kPictureRight = 700;
constexpr int kPictureHeight = 500;

} // namespace

// Adding half of 72 before the division rounds half up: 9 points at 300 dpi gives 2736 / 72 = 38,
// where plain division gives 37.
int FontPixelHeight(int points, int dpi) {
    return (points * dpi + 36) / 72;
}

ReportPageLayout LayOutReportPage(const PrinterMetrics& printer) {
    ReportPageLayout page;
    const int t = FontPixelHeight(kTitlePoints, printer.dpiY);
    page.titleFontHeight = t;
    // The title's top is two title-font heights down the page.
    page.title = {printer.pageWidth / 2 - printer.titleTextWidth / 2, 2 * t};

    page.lineFontHeight = FontPixelHeight(kTextPoints, printer.dpiY);
    const int h = page.lineFontHeight + 20;
    const int left = 6 * h;
    const int lineStep = h + h / 2;
    int y = 6 * h;

    constexpr std::array<int, kReportLineColumns> lineColumns = {0, 6, 16, 22};
    for (auto& row : page.lines) {
        for (int column = 0; column < kReportLineColumns; ++column) {
            row[column] = {left + lineColumns[column] * h, y};
        }
        y += lineStep;
    }
    for (int column = 0; column < kReportLineColumns; ++column) {
        page.shockSummary[column] = {left + lineColumns[column] * h, y};
    }
    y += lineStep;
    y += 2 * h;

    constexpr std::array<int, kShockColumns> shockColumns = {26, 33, 38};
    // largestShocks has kLargestShockRows + 1 rows, the same six as the channel table, so each
    // shock row shares its channel row's y.
    for (std::size_t row = 0; row < page.channels.size(); ++row) {
        for (int column = 0; column < kChannelColumns; ++column) {
            page.channels[row][column] = {left + 5 * column * h, y};
        }
        for (int column = 0; column < kShockColumns; ++column) {
            page.largestShocks[row][column] = {left + shockColumns[column] * h, y};
        }
        y += lineStep;
    }
    y += 2 * h;

    page.picture = {left, y, kPictureRight * printer.dpiX / printer.screenDpi,
                    y + kPictureHeight * printer.dpiY / printer.screenDpi};
    return page;
}

} // namespace joltscope
