// The report preview: the title, the report lines, the channel table and the wave picture as
// they will be printed. From here the report is printed, written as a PDF file or exported to
// a word-processor document.
#pragma once

#include <QDialog>
#include <QPixmap>

#include <memory>

#include "core/reports/report_content.h"

class QPrinter;
class QTableWidget;

namespace Ui {
class TForm_PrintView;
}

namespace joltscope {

class FileDesign;

class TForm_PrintView : public QDialog {
    Q_OBJECT

public:
    explicit TForm_PrintView(QWidget* parent = nullptr);
    ~TForm_PrintView() override;

    void SetWaveBitmap(const QPixmap& picture);
    // The recording's file name, proposed for the files when the report has no title.
    void SetRecordingName(const QString& name) { recordingName_ = name; }
    // Writes the title and every cell of both tables from the header and the recording.
    void FillReport(const ReportHeader& header, const FileDesign& recording);

    // Prints the report on a printer the user has chosen; the state label tells how it went.
    void PrintOn(QPrinter& printer);
    const ReportContent& Report() const { return report_; }

public slots:
    void reject() override;

private slots:
    void RzToolbarButton_PrintClick();
    void RzToolbarButton_ExportToWordClick();
    void RzToolbarButton_ExportPdfClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void LayOutPage();
    QString ProposedFileName() const;
    using ReportFileWriter = QString (*)(const QString& path, const ReportContent& report,
                                         const QPixmap& picture);
    // Asks for a file name and writes the report there; the path, or empty when the user
    // cancelled or the file could not be written (which the user is told).
    QString SaveReportAs(const QString& suffix, const QString& filter, const QString& failureText,
                         ReportFileWriter write);

    std::unique_ptr<Ui::TForm_PrintView> ui_;
    ReportContent report_;
    QPixmap picture_;
    QString recordingName_;
    // While a page goes to the printer the window cannot be closed.
    bool printing_ = false;
};

} // namespace joltscope
