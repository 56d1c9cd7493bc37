// The report written to files: the printed page as a PDF, the word-processor document, and
// the question for the file's name.
#pragma once

#include <QPixmap>
#include <QString>

#include "core/reports/report_content.h"

class QWidget;

namespace joltscope {

// Writes the printed page, A4 at 600 pixels per inch, to a PDF file; an existing file is
// replaced only once the new one is complete. Empty on success, else what went wrong.
QString WriteReportPdf(const QString& path, const ReportContent& report, const QPixmap& picture);

// Writes the word-processor document with the picture embedded as PNG. Empty on success,
// else what went wrong.
QString WriteReportDocument(const QString& path, const ReportContent& report,
                            const QPixmap& picture);

// Asks where to save; proposes `proposedName` with `suffix` (".docx", ".pdf") in the user's
// documents folder, and adds the suffix when the chosen name lacks it. Empty when cancelled.
QString AskReportFileName(QWidget* parent, const QString& proposedName, const QString& suffix,
                          const QString& filter);

} // namespace joltscope
