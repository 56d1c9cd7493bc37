// The time filter: the user picks a window of the day to the second; the samples of the
// recording inside it are listed in the dialog's own selection list.
#pragma once

#include <QDialog>

#include <memory>

#include "core/recordings/time_of_day.h"

class QComboBox;

namespace Ui {
class TForm_TimeFilter;
}

namespace joltscope {

class FileDesign;
class TForm_Select;

class TForm_TimeFilter : public QDialog {
    Q_OBJECT

public:
    explicit TForm_TimeFilter(QWidget* parent = nullptr);
    ~TForm_TimeFilter() override;

    // The recording to select from, or none; handed over before each showing.
    void SetDesign(const FileDesign* design);
    TForm_Select& SelectionList() const { return *selectionList_; }

public slots:
    void Button_ConfirmClick();
    void Button_CancelClick();

private:
    void FormCreate();
    // Item k of each list shows k, so the chosen positions are the time.
    static TimeOfDay Chosen(const QComboBox& hour, const QComboBox& minute,
                            const QComboBox& second);

    std::unique_ptr<Ui::TForm_TimeFilter> ui_;
    TForm_Select* selectionList_;
    const FileDesign* design_ = nullptr;
};

} // namespace joltscope
