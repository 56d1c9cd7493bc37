// The warning-value dialog: the user enters a value in g; the samples of the recording whose
// |X|, |Y| or |Z| reaches it are listed in the dialog's own selection list.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TForm_Warn;
}

namespace joltscope {

class FileDesign;
class TForm_Select;

class TForm_Warn : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Warn(QWidget* parent = nullptr);
    ~TForm_Warn() override;

    // The recording to select from, or none; handed over before each showing.
    void SetDesign(const FileDesign* design);
    TForm_Select& SelectionList() const { return *selectionList_; }

public slots:
    void RzButton_ConfirmClick();
    void RzButton_CancelClick();

private:
    void Refuse(const QString& message);

    std::unique_ptr<Ui::TForm_Warn> ui_;
    TForm_Select* selectionList_;
    const FileDesign* design_ = nullptr;
};

} // namespace joltscope
