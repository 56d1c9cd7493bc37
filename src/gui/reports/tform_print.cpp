/*
 * Runs the report header dialog. The caller first sets the picture and the recording, which also
 * fills the device name and today's date. The preview button then copies the typed fields into a
 * report header and hands it, with the picture and the file name, to the preview window. That
 * window is created once and reused for every preview.
 */
#include "gui/reports/tform_print.h"

#include <QDate>
#include <QLocale>

#include "core/recordings/file_design.h"
#include "gui/app/edition.h"
#include "gui/recordings/user_message.h"
#include "gui/reports/tform_printview.h"
#include "ui_TForm_Print.h"

namespace joltscope {

TForm_Print::TForm_Print(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::TForm_Print>()) {
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The preview is a child of this dialog, so Qt deletes it together with the dialog.
    preview_ = new TForm_PrintView(this);
    connect(ui_->RzButton_PrintView, &QPushButton::clicked, this,
            &TForm_Print::RzButton_PrintViewClick);
    connect(ui_->RzButton_Cancel, &QPushButton::clicked, this, &TForm_Print::RzButton_CancelClick);
}

TForm_Print::~TForm_Print() = default;

void TForm_Print::SetWaveBitmap(const QPixmap& picture) {
    picture_ = picture;
}

void TForm_Print::SetDesign(const FileDesign* recording, const QString& recordingName) {
    recording_ = recording;
    recordingName_ = recordingName;
    // With no recording, the edits keep whatever they showed before.
    if (recording_ == nullptr) {
        return;
    }
    // The header holds the device name as bytes in the edition's code page; DecodeText turns them
    // into text.
    ui_->RzEdit_SerialNum->setText(
        QString::fromStdString(DecodeText(recording_->GetHeader().deviceName, EditionCodePage())));
    ui_->RzEdit_ReportTime->setText(
        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

void TForm_Print::RzButton_PrintViewClick() {
    if (recording_ == nullptr) {
        ShowUserMessage(this, QMessageBox::Warning, tr("There is no file be opened"));
        return;
    }
    // The device name comes from the recording, not from its edit.
    const ReportHeader header{
        ui_->RzEdit_ReportName->text().toStdString(),
        ui_->RzEdit_InspectPeople->text().toStdString(),
        ui_->RzEdit_ReportPeople->text().toStdString(),
        ui_->RzEdit_ReportTime->text().toStdString(),
    };
    preview_->SetWaveBitmap(picture_);
    preview_->SetRecordingName(recordingName_);
    // The preview receives a reference to the recording, so recording_ must still be alive while
    // the preview runs.
    preview_->FillReport(header, *recording_);
    preview_->exec();
}

void TForm_Print::RzButton_CancelClick() {
    reject();
}

} // namespace joltscope
