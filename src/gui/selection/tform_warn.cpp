/*
 * Checks a typed warning value, and when some sample of the recording reaches it, lists those
 * samples in the owned TForm_Select shown modally.
 */
#include "gui/selection/tform_warn.h"

#include "core/selection/warning_value.h"
#include "gui/recordings/user_message.h"
#include "gui/selection/tform_select.h"
#include "ui_TForm_Warn.h"

namespace joltscope {

TForm_Warn::TForm_Warn(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::TForm_Warn>())
    , selectionList_(new TForm_Select(this)) {
    ui_->setupUi(this);
    connect(ui_->RzButton_Confirm, &QPushButton::clicked, this, &TForm_Warn::RzButton_ConfirmClick);
    connect(ui_->RzButton_Cancel, &QPushButton::clicked, this, &TForm_Warn::RzButton_CancelClick);
}

TForm_Warn::~TForm_Warn() = default;

void TForm_Warn::SetDesign(const FileDesign* design) {
    design_ = design;
}

void TForm_Warn::Refuse(const QString& message) {
    ShowUserMessage(this, QMessageBox::Warning, message);
}

void TForm_Warn::RzButton_ConfirmClick() {
    if (design_ == nullptr) {
        Refuse(QStringLiteral("没有数据"));
        return;
    }
    const WarningValue parsed = ParseWarningValue(ui_->RzEdit_WarnValue->text().toStdString());
    // Text that is not a number and a number out of range are refused with the same message here.
    if (parsed.check != WarningValueCheck::Accepted) {
        Refuse(QStringLiteral("警戒值设置不正确"));
        return;
    }
    const auto value = static_cast<float>(parsed.value);
    // Refused before the list is filled, so a value that no sample reaches gets a message instead
    // of the list.
    if (!ReachesWarningValue(*design_, value)) {
        Refuse(QString::fromUtf8(kNothingReachesText));
        return;
    }
    selectionList_->SetDesign(design_);
    selectionList_->FillByWarnValue(value);
    // Modal, so this returns once the list has closed and let go of the recording.
    selectionList_->exec();
}

void TForm_Warn::RzButton_CancelClick() {
    reject();
}

} // namespace joltscope
