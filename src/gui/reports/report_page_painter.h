// Draws the one-page report on a printer or a PDF page: the title, the report lines, the
// channel table and the wave picture, where the page layout puts them.
#pragma once

#include <QPixmap>

#include "core/reports/report_content.h"

class QPagedPaintDevice;

namespace joltscope {

// Logical pixels per inch of the screen the wave picture was taken for.
int ScreenDpi();

// Paints the page; false when the device refused to start or to finish the page.
bool PaintReportPage(QPagedPaintDevice& page, const ReportContent& report, const QPixmap& picture);

} // namespace joltscope
