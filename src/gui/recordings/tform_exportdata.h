// The data export dialog: the format (text file or spreadsheet), the rows (the page the data
// list shows or the whole recording), the file name, and the progress of the export, which
// runs on a worker while the dialog stays open. A written file is opened with the desktop's
// default application.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

#include "core/recordings/data_export.h"

namespace Ui {
class TForm_ExportData;
}

namespace joltscope {

class DataExportJob;
class FileDesign;

// Opens a written file with the application the desktop chooses; false when none did.
using FileOpener = std::function<bool(const QString& path)>;

class TForm_ExportData : public QDialog {
    Q_OBJECT

public:
    explicit TForm_ExportData(QWidget* parent = nullptr);
    ~TForm_ExportData() override;

    // The recording to export (absent: nullptr) and the data rows its list shows; clears the
    // status and the progress. The recording must stay unchanged while the dialog is open.
    void SetRecording(const FileDesign* recording, DataRowRange pageShown);
    // Replaces the desktop's default application, which opens every written file.
    void SetFileOpener(FileOpener opener);

    QString LastExportPath() const { return lastExportPath_; }
    bool IsExporting() const;

public slots:
    // Closing while an export runs cancels it instead; the dialog closes on the next try.
    void reject() override;

private slots:
    void RzButton_OKClick();
    void RzButton_CanelClick();

private:
    ExportFormat ChosenFormat() const;
    // The file name the user chose, with its extension; empty when the user cancelled.
    QString AskFileName(ExportFormat format);
    void SetExporting(bool exporting);
    void ExportFinished(const ExportResult& result);

    std::unique_ptr<Ui::TForm_ExportData> ui_;
    DataExportJob* job_;
    FileOpener openFile_;
    const FileDesign* recording_ = nullptr;
    DataRowRange pageShown_;
    QString lastExportPath_;
    ExportFormat runningFormat_ = ExportFormat::Text;
};

} // namespace joltscope
