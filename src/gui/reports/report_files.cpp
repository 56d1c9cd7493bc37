/*
 * Writes the report to files and asks for their names. The PDF is painted through a PDF writer
 * into a save file, which replaces the target only on commit. The document path turns the picture
 * into PNG bytes and hands them to the core document writer. AskReportFileName yields the path
 * that both writers take; both return an empty text on success.
 */
#include "gui/reports/report_files.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>

#include "core/reports/report_docx.h"
#include "gui/reports/report_page_painter.h"
#include "gui/reports/wave_picture.h"

namespace joltscope {
namespace {

constexpr int kPdfResolution = 600;
// About what a printer cannot print on at the edges of the sheet.
constexpr double kPdfMarginMillimetres = 6.35;

} // namespace

QString WriteReportPdf(const QString& path, const ReportContent& report, const QPixmap& picture) {
    QSaveFile file(path);
    // When the save file cannot be opened nothing is written, and Qt's error text is returned.
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(kPdfResolution);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kPdfMarginMillimetres, kPdfMarginMillimetres,
                                                kPdfMarginMillimetres, kPdfMarginMillimetres),
                                      QPageLayout::Millimeter));
        pdf.setTitle(QString::fromStdString(report.title));
        pdf.setCreator(QStringLiteral("Joltscope"));
        if (!PaintReportPage(pdf, report, picture)) {
            // cancelWriting discards the partial output, so an existing file at the path stays as
            // it was. When the save file itself reports no error, the failure came from painting,
            // hence the generic translated text.
            file.cancelWriting();
            return file.errorString().isEmpty()
                       ? QCoreApplication::translate("ReportFiles", "the page could not be drawn")
                       : file.errorString();
        }
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

QString WriteReportDocument(const QString& path, const ReportContent& report,
                            const QPixmap& picture) {
    // The width and height are the pixmap's pixel size: a 700 × 500 picture at pixel ratio 2
    // passes 1400 × 1000.
    const ReportPicture embedded{PngBytes(picture), picture.width(), picture.height()};
    return QString::fromStdString(
        WriteReportDocx(std::filesystem::path(path.toStdString()), report, embedded));
}

QString AskReportFileName(QWidget* parent, const QString& proposedName, const QString& suffix,
                          const QString& filter) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    // mid(1) drops the leading dot, so ".pdf" gives the default suffix "pdf".
    dialog.setDefaultSuffix(suffix.mid(1));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(proposedName + suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    QString path = dialog.selectedFiles().constFirst();
    // The check ignores case, so "Report.PDF" is kept as it is, while "Report" becomes
    // "Report.pdf".
    if (!path.endsWith(suffix, Qt::CaseInsensitive)) {
        path += suffix;
    }
    return path;
}

} // namespace joltscope
