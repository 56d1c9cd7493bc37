// The reading tip: a small window on top of the main window while a recording is read, with
// a bar of the bytes decoded. It cannot be closed while reading; when the file is refused it
// says so, with the reason below in smaller text, and can be closed.
#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>

namespace Ui {
class TForm_FileTip;
}

namespace joltscope {

class TForm_FileTip : public QDialog {
    Q_OBJECT

public:
    explicit TForm_FileTip(QWidget* parent = nullptr);
    ~TForm_FileTip() override;

    // "正在读取文件，请稍等..." with an empty progress bar; closing is refused.
    void ShowReading();
    // "文件无效" with the reason on a second line, in smaller text; closing is allowed.
    void ShowFailed(const QString& reason);
    void ShowProgress(std::uint64_t decodedBytes, std::uint64_t totalBytes);
    bool IsReading() const { return reading_; }

    QString Text() const;
    QString Reason() const;
    // Progress in thousandths.
    int Progress() const;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::TForm_FileTip> ui_;
    bool reading_ = true;
};

} // namespace joltscope
