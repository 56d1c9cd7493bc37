// The report header dialog: the user types the report's title and the names of inspector and
// recorder; the program fills in the device name and today's date. "Print preview" hands the
// header, the recording and the wave picture to the preview window, which the dialog owns.
#pragma once

#include <QDialog>
#include <QPixmap>

#include <memory>

#include "core/reports/report_content.h"

namespace Ui {
class TForm_Print;
}

namespace joltscope {

class FileDesign;
class TForm_PrintView;

class TForm_Print : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Print(QWidget* parent = nullptr);
    ~TForm_Print() override;

    void SetWaveBitmap(const QPixmap& picture);
    // Also writes the recording's device name and today's date into their edits; the name is
    // the recording's file name, proposed for the report's files.
    void SetDesign(const FileDesign* recording, const QString& recordingName = {});

    TForm_PrintView& PreviewWindow() const { return *preview_; }

private slots:
    void RzButton_PrintViewClick();
    void RzButton_CancelClick();

private:
    std::unique_ptr<Ui::TForm_Print> ui_;
    TForm_PrintView* preview_ = nullptr;
    QPixmap picture_;
    const FileDesign* recording_ = nullptr;
    QString recordingName_;
};

} // namespace joltscope
