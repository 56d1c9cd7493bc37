// The small window that says which file is being saved or deleted while a command runs.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TForm_SaveFile;
}

namespace joltscope {

class TForm_SaveFile : public QDialog {
    Q_OBJECT

public:
    explicit TForm_SaveFile(QWidget* parent = nullptr);
    ~TForm_SaveFile() override;

    // Shows the window, without blocking, centred on the desktop, with this text, painted now.
    void ShowProgress(const QString& text);
    QString ProgressText() const;

private:
    std::unique_ptr<Ui::TForm_SaveFile> ui_;
};

} // namespace joltscope
