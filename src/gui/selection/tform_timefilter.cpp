/*
 * Lets the user pick a start and end time of day from six number lists, then lists the recording's
 * samples in that window. Confirm checks the window against the recording's own start and end
 * times through CheckTimeWindow. It then hands the recording to the owned TForm_Select, fills it
 * by time and shows it modally.
 */
#include "gui/selection/tform_timefilter.h"

#include "core/recordings/file_design.h"
#include "core/selection/time_window.h"
#include "gui/recordings/user_message.h"
#include "gui/selection/tform_select.h"
#include "ui_TForm_TimeFilter.h"

namespace joltscope {
namespace {

void FillNumbers(QComboBox& list, int count, int selected) {
    for (int i = 0; i < count; ++i)
        list.addItem(QString::number(i));
    // Called only right after filling, so the selected position is always a valid item.
    list.setCurrentIndex(selected);
}

} // namespace

TForm_TimeFilter::TForm_TimeFilter(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::TForm_TimeFilter>())
    , selectionList_(new TForm_Select(this)) {
    ui_->setupUi(this);
    connect(ui_->Button_Confirm, &QPushButton::clicked, this,
            &TForm_TimeFilter::Button_ConfirmClick);
    connect(ui_->Button_Cancel, &QPushButton::clicked, this, &TForm_TimeFilter::Button_CancelClick);
    FormCreate();
}

TForm_TimeFilter::~TForm_TimeFilter() = default;

void TForm_TimeFilter::FormCreate() {
    FillNumbers(*ui_->ComboBoxStartTimeH, 24, 0);
    FillNumbers(*ui_->ComboBoxStartTimeM, 60, 0);
    FillNumbers(*ui_->ComboBoxStartTimeS, 60, 0);
    // The end lists default to 23:59:59, so the preset window runs from 00:00:00 and covers the
    // whole day.
    FillNumbers(*ui_->ComboBoxEndTimeH, 24, 23);
    FillNumbers(*ui_->ComboBoxEndTimeM, 60, 59);
    FillNumbers(*ui_->ComboBoxEndTimeS, 60, 59);
}

void TForm_TimeFilter::SetDesign(const FileDesign* design) {
    design_ = design;
}

TimeOfDay TForm_TimeFilter::Chosen(const QComboBox& hour, const QComboBox& minute,
                                   const QComboBox& second) {
    // The lists hold at most 60 items, so every index fits in std::uint8_t.
    return {static_cast<std::uint8_t>(hour.currentIndex()),
            static_cast<std::uint8_t>(minute.currentIndex()),
            static_cast<std::uint8_t>(second.currentIndex())};
}

void TForm_TimeFilter::Button_ConfirmClick() {
    if (design_ == nullptr) {
        ShowUserMessage(this, QMessageBox::Warning, QStringLiteral("没有数据"));
        return;
    }
    const TimeOfDay start =
        Chosen(*ui_->ComboBoxStartTimeH, *ui_->ComboBoxStartTimeM, *ui_->ComboBoxStartTimeS);
    const TimeOfDay end =
        Chosen(*ui_->ComboBoxEndTimeH, *ui_->ComboBoxEndTimeM, *ui_->ComboBoxEndTimeS);
    // Compared with the recording's own start and end, and any result but Accepted is refused with
    // the text TimeWindowRefusal gives for it.
    const TimeWindowCheck check =
        CheckTimeWindow(start, end, design_->GetStartTime(), design_->GetEndTime());
    if (check != TimeWindowCheck::Accepted) {
        ShowUserMessage(this, QMessageBox::Warning, QString::fromUtf8(TimeWindowRefusal(check)));
        return;
    }
    // The recording is handed over on each confirm, because the list forgets it whenever it
    // closes.
    selectionList_->SetDesign(design_);
    selectionList_->FillByTime(start, end);
    // exec() blocks until the list closes, and the list's done() then drops its recording.
    selectionList_->exec();
}

void TForm_TimeFilter::Button_CancelClick() {
    reject();
}

} // namespace joltscope
