/*
 * Runs the export dialog. OK checks that a recording is set, asks for a file name carrying the
 * format's extension, confirms overwriting, then hands an ExportRequest to the DataExportJob and
 * disables the choices. The job feeds its progress straight into the bar and ends with finished,
 * which ExportFinished turns into the status text, a message on failure and an attempt to open the
 * written file. While the job runs, Cancel and closing cancel the job instead of closing the
 * dialog.
 */
#include "gui/recordings/tform_exportdata.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include "gui/app/edition.h"
#include "gui/recordings/data_export_job.h"
#include "gui/recordings/path_text.h"
#include "gui/recordings/user_message.h"
#include "ui_TForm_ExportData.h"

namespace joltscope {

TForm_ExportData::TForm_ExportData(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::TForm_ExportData>())
    , job_(new DataExportJob(this))
    , openFile_([](const QString& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }) {
    ui_->setupUi(this);
    connect(ui_->RzButton_OK, &QPushButton::clicked, this, &TForm_ExportData::RzButton_OKClick);
    connect(ui_->RzButton_Canel, &QPushButton::clicked, this,
            &TForm_ExportData::RzButton_CanelClick);
    connect(job_, &DataExportJob::progressed, ui_->RzProgressStatus_Rate, &QProgressBar::setValue);
    connect(job_, &DataExportJob::finished, this, &TForm_ExportData::ExportFinished);
}

TForm_ExportData::~TForm_ExportData() = default;

// Only the pointer is kept; the recording is read at OK time and by the job.
void TForm_ExportData::SetRecording(const FileDesign* recording, DataRowRange pageShown) {
    recording_ = recording;
    pageShown_ = pageShown;
    ui_->RzLabel_show->clear();
    ui_->RzProgressStatus_Rate->setValue(0);
}

void TForm_ExportData::SetFileOpener(FileOpener opener) {
    openFile_ = std::move(opener);
}

bool TForm_ExportData::IsExporting() const {
    return job_->IsRunning();
}

ExportFormat TForm_ExportData::ChosenFormat() const {
    return ui_->RzRadioButton_Export_Excel->isChecked() ? ExportFormat::Spreadsheet
                                                        : ExportFormat::Text;
}

QString TForm_ExportData::AskFileName(ExportFormat format) {
    QFileDialog SaveDialog_Export(this);
    SaveDialog_Export.setObjectName(QStringLiteral("SaveDialog_Export"));
    SaveDialog_Export.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog asks about an existing file itself, after the extension is added.
    SaveDialog_Export.setOption(QFileDialog::DontConfirmOverwrite);
    SaveDialog_Export.setNameFilters(
        {format == ExportFormat::Text ? tr("Text files (*.txt)") : tr("Excel files (*.xlsx)"),
         tr("All files (*.*)")});
    // Later dialogs open in the folder of the last export; the first opens in the dialog's own
    // default folder.
    if (!lastExportPath_.isEmpty())
        SaveDialog_Export.setDirectory(QFileInfo(lastExportPath_).absolutePath());
    if (SaveDialog_Export.exec() != QDialog::Accepted ||
        SaveDialog_Export.selectedFiles().isEmpty())
        return {};
    // The extension is added before returning, so the existence check in OK sees the final name.
    return FromFsPath(
        WithDefaultExtension(ToFsPath(SaveDialog_Export.selectedFiles().constFirst()), format));
}

void TForm_ExportData::RzButton_OKClick() {
    // A second OK while the job runs is ignored.
    if (IsExporting())
        return;
    if (recording_ == nullptr) {
        ShowUserMessage(this, QMessageBox::Information, tr("There is no file be opened"));
        return;
    }
    const ExportFormat format = ChosenFormat();
    const QString path = AskFileName(format);
    if (path.isEmpty())
        return;
    // Asked here because the file dialog does not confirm; Cancel leaves the status and progress
    // untouched.
    if (QFileInfo::exists(path) &&
        !ShowUserMessage(this, QMessageBox::Warning,
                         tr("The file has been there,do you want to overlay it")))
        return;
    ui_->RzLabel_show->setText(tr("Exporting..."));
    ui_->RzProgressStatus_Rate->setValue(0);
    // Set before the job starts: ExportFinished opens this path and the next file dialog starts
    // from its folder.
    lastExportPath_ = path;

    ExportRequest request;
    request.recording = recording_;
    // Whole takes every row of the recording; otherwise the page the data list showed when
    // SetRecording was called.
    request.rows =
        ui_->RzRadioButton_Rows_Whole->isChecked() ? AllDataRows(*recording_) : pageShown_;
    request.format = format;
    request.target = ToFsPath(path);
    request.codePage = EditionCodePage();
    // Remembered for ExportFinished, which needs the format of the file written rather than the
    // radio buttons' state at that moment.
    runningFormat_ = format;
    SetExporting(true);
    job_->Start(request);
}

void TForm_ExportData::ExportFinished(const ExportResult& result) {
    SetExporting(false);
    switch (result.outcome) {
    case ExportOutcome::Written:
        ui_->RzLabel_show->setText(tr("Export successed"));
        ui_->RzProgressStatus_Rate->setValue(100);
        // A failed open goes unmentioned for text files; only a spreadsheet gets the message.
        if (!openFile_(lastExportPath_) && runningFormat_ == ExportFormat::Spreadsheet)
            ShowUserMessage(this, QMessageBox::Information,
                            tr("Can not open Excel, please install office softwave"));
        break;
    case ExportOutcome::Cancelled:
        ui_->RzLabel_show->setText(tr("Export cancelled"));
        ui_->RzProgressStatus_Rate->setValue(0);
        break;
    case ExportOutcome::Failed:
        ui_->RzLabel_show->setText(tr("Export failed"));
        ui_->RzProgressStatus_Rate->setValue(0);
        ShowUserMessage(this, QMessageBox::Warning,
                        tr("Export failed: %1").arg(QString::fromStdString(result.reason)));
        break;
    }
}

void TForm_ExportData::SetExporting(bool exporting) {
    // The Cancel button stays enabled so the user can still stop the job.
    for (QWidget* control :
         {static_cast<QWidget*>(ui_->RzButton_OK), static_cast<QWidget*>(ui_->GroupBox_FileFormat),
          static_cast<QWidget*>(ui_->GroupBox_Rows)})
        control->setEnabled(!exporting);
}

void TForm_ExportData::RzButton_CanelClick() {
    reject();
}

// Escape, the Cancel button and the window's close all end up here, so this one check covers them
// all.
void TForm_ExportData::reject() {
    if (IsExporting()) {
        job_->Cancel();
        return;
    }
    QDialog::reject();
}

} // namespace joltscope
