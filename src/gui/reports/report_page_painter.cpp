#include "gui/reports/report_page_painter.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>

#include <algorithm>

#include "core/reports/page_layout.h"
#include "gui/reports/report_font.h"

namespace joltscope {
namespace {

// Texts are narrowed to fit their column down to this part of their width.
constexpr double kNarrowest = 0.7;

// Positions are the top left corner of the text. Every text of a line sits on one baseline,
// the main face's, also where Chinese characters come from the CJK face with its taller lines.
// A text is narrowed to `narrowing` of its width when it would not fit otherwise.
void DrawText(QPainter& painter, PagePoint at, const std::string& text, double narrowing = 1.0) {
    painter.save();
    painter.translate(at.x, at.y + painter.fontMetrics().ascent());
    painter.scale(narrowing, 1.0);
    painter.drawText(QPoint(0, 0), QString::fromStdString(text));
    painter.restore();
}

// Draws one line of cells. A text that would reach the next cell is narrowed to leave a gap of
// `gap` pixels, so the long labels of an edition never run into the values beside them.
template <std::size_t Columns>
void DrawCells(QPainter& painter, const std::array<PagePoint, Columns>& cells,
               const std::array<std::string, Columns>& texts, int gap) {
    const QFontMetrics metrics(painter.font(), painter.device());
    for (std::size_t column = 0; column < Columns; ++column) {
        double narrowing = 1.0;
        if (column + 1 < Columns) {
            const int room = cells[column + 1].x - cells[column].x - gap;
            const int width = metrics.horizontalAdvance(QString::fromStdString(texts[column]));
            if (width > room) {
                narrowing = std::max(kNarrowest, static_cast<double>(room) / width);
            }
        }
        DrawText(painter, cells[column], texts[column], narrowing);
    }
}

} // namespace

int ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? qRound(screen->logicalDotsPerInch()) : 96;
}

bool PaintReportPage(QPagedPaintDevice& page, const ReportContent& report, const QPixmap& picture) {
    QPainter painter;
    if (!painter.begin(&page)) {
        return false;
    }
    const QFont titleFont = ReportFont(kTitlePoints, true);
    const QFont textFont = ReportFont(kTextPoints);
    const QString title = QString::fromStdString(report.title);

    PrinterMetrics printer;
    printer.screenDpi = ScreenDpi();
    printer.dpiX = page.logicalDpiX();
    printer.dpiY = page.logicalDpiY();
    printer.pageWidth = page.width();
    // Measured in the printer's own font, so any title of any script sits in the middle.
    printer.titleTextWidth = QFontMetrics(titleFont, &page).horizontalAdvance(title);
    const ReportPageLayout layout = LayOutReportPage(printer);

    painter.setFont(titleFont);
    DrawText(painter, layout.title, report.title);
    painter.setFont(textFont);
    const int gap = layout.lineFontHeight / 3;
    for (int row = 0; row < kReportLineCount; ++row) {
        DrawCells(painter, layout.lines[row], report.lines[row], gap);
    }
    DrawCells(painter, layout.shockSummary, report.shocks.summary, gap);
    for (int row = 0; row < kChannelRowCount; ++row) {
        DrawCells(painter, layout.channels[row], report.channels[row], gap);
    }
    DrawCells(painter, layout.largestShocks[0], report.shocks.titles, gap);
    for (std::size_t row = 0; row < report.shocks.largest.size(); ++row) {
        DrawCells(painter, layout.largestShocks[row + 1], report.shocks.largest[row], gap);
    }
    const PageRect& box = layout.picture;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stored without loss in a PDF: a JPEG's blur would smear the thin wave lines.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawPixmap(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top),
                       picture);
    return painter.end();
}

} // namespace joltscope
