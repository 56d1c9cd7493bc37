#include "gui/reports/report_page_painter.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>

#include "core/reports/page_layout.h"
#include "gui/reports/report_font.h"

namespace joltscope {
namespace {

// Positions are the top left corner of the text. Every text of a line sits on one baseline,
// the main face's, also where Chinese characters come from the CJK face with its taller lines.
void DrawText(QPainter& painter, PagePoint at, const std::string& text) {
    painter.drawText(QPoint(at.x, at.y + painter.fontMetrics().ascent()),
                     QString::fromStdString(text));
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
    for (int row = 0; row < kReportLineCount; ++row) {
        for (int column = 0; column < kReportLineColumns; ++column) {
            DrawText(painter, layout.lines[row][column], report.lines[row][column]);
        }
    }
    for (int row = 0; row < kChannelRowCount; ++row) {
        for (int column = 0; column < kChannelColumns; ++column) {
            DrawText(painter, layout.channels[row][column], report.channels[row][column]);
        }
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
