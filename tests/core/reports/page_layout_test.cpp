#include <gtest/gtest.h>

#include "core/reports/page_layout.h"

namespace joltscope {
namespace {

// A 600 dpi printer, a 96 dpi screen, a printable width of 4800 pixels.
PrinterMetrics Printer600(int titleTextWidth = 0) {
    return PrinterMetrics{96, 600, 600, 4800, titleTextWidth};
}

TEST(ReportPageLayout, PictureOfA600DpiPrinterEndsAt4375AndIs3125High) {
    const ReportPageLayout page = LayOutReportPage(Printer600());
    EXPECT_EQ(page.picture.right, 4375);
    EXPECT_EQ(page.picture.bottom - page.picture.top, 3125);
}

TEST(ReportPageLayout, TitleIsCentredByItsMeasuredWidth) {
    // 20 characters at a title height of 100 pixels that measure 2000 pixels.
    EXPECT_EQ(LayOutReportPage(Printer600(2000)).title, (PagePoint{1400, 200}));
    // A narrow Latin title of the same 20 bytes sits nearer the middle, still centred.
    EXPECT_EQ(LayOutReportPage(Printer600(1100)).title.x, 2400 - 550);
}

TEST(ReportPageLayout, RowsAndColumnsStepByTheLineHeight) {
    const ReportPageLayout page = LayOutReportPage(Printer600());
    // 9 points at 600 dpi are 75 pixels; h = 95, left margin 570, rows 142 apart.
    EXPECT_EQ(page.titleFontHeight, 100);
    EXPECT_EQ(page.lineFontHeight, 75);
    EXPECT_EQ(page.lines[0][0], (PagePoint{570, 570}));
    EXPECT_EQ(page.lines[0][1], (PagePoint{570 + 6 * 95, 570}));
    EXPECT_EQ(page.lines[0][2], (PagePoint{570 + 16 * 95, 570}));
    EXPECT_EQ(page.lines[5][3], (PagePoint{570 + 22 * 95, 570 + 5 * 142}));
    // The shocks' line is a seventh report line.
    EXPECT_EQ(page.shockSummary[0], (PagePoint{570, 570 + 6 * 142}));
    EXPECT_EQ(page.shockSummary[2], (PagePoint{570 + 16 * 95, 570 + 6 * 142}));
    const int channelTop = 570 + 7 * 142 + 2 * 95;
    EXPECT_EQ(page.channels[0][0], (PagePoint{570, channelTop}));
    EXPECT_EQ(page.channels[5][4], (PagePoint{570 + 20 * 95, channelTop + 5 * 142}));
    // The largest shocks in the channel rows, right of the last channel column.
    EXPECT_EQ(page.largestShocks[0][0], (PagePoint{570 + 26 * 95, channelTop}));
    EXPECT_EQ(page.largestShocks[5][2], (PagePoint{570 + 38 * 95, channelTop + 5 * 142}));
    EXPECT_EQ(page.picture, (PageRect{570, channelTop + 6 * 142 + 2 * 95, 4375,
                                      channelTop + 6 * 142 + 2 * 95 + 3125}));
}

// A4 and Letter, 600 dpi, with the PDF's margins of 6.35 mm: the picture ends on the page and
// the last shock column keeps room for its mark.
TEST(ReportPageLayout, EverythingFitsOnOnePageOfA4AndLetter) {
    const struct {
        const char* paper;
        double widthMm;
        double heightMm;
    } papers[] = {{"A4", 210.0, 297.0}, {"Letter", 215.9, 279.4}};
    for (const auto& paper : papers) {
        const auto pixels = [](double mm) { return static_cast<int>((mm - 12.7) / 25.4 * 600); };
        const ReportPageLayout page =
            LayOutReportPage(PrinterMetrics{96, 600, 600, pixels(paper.widthMm), 0});
        EXPECT_LE(page.picture.bottom, pixels(paper.heightMm)) << paper.paper;
        EXPECT_LE(page.largestShocks[5][2].x + 4 * 95, pixels(paper.widthMm)) << paper.paper;
    }
}

TEST(ReportPageLayout, ScreenAndPrinterOfTheSameResolutionKeepThePictureSize) {
    const ReportPageLayout page = LayOutReportPage(PrinterMetrics{96, 96, 96, 760, 0});
    EXPECT_EQ(page.picture.right, 700);
    EXPECT_EQ(page.picture.bottom - page.picture.top, 500);
    // The product comes before the division: 700 · 300 / 96 = 2187, where 700 / 96 · 300 = 2100.
    EXPECT_EQ(LayOutReportPage(PrinterMetrics{96, 300, 300, 2400, 0}).picture.right, 2187);
}

} // namespace
} // namespace joltscope
