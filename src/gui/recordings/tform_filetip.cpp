/*
 * Implements the reading tip's two states, kept in reading_. ShowReading resets the text, the bar
 * and the reason line, while ShowFailed swaps the bar for the reason and makes the window
 * closable. reject and closeEvent both consult reading_, so neither Escape nor the title bar's
 * close button ends the modal loop while a file is read; accept still does.
 */
#include "gui/recordings/tform_filetip.h"

#include <QCloseEvent>

#include <algorithm>

#include "ui_TForm_FileTip.h"

namespace joltscope {
namespace {

const QString readingText = QStringLiteral("正在读取文件，请稍等...");
const QString failedText = QStringLiteral("文件无效");
// ShowProgress scales bytes to this many steps, finer than percent.
constexpr int progressSteps = 1000;

} // namespace

TForm_FileTip::TForm_FileTip(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::TForm_FileTip>()) {
    ui_->setupUi(this);
    // The window's flags stay as they are once shown: changing them hides the window, which
    // would end its modal loop. The close button is there and does nothing while reading.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    QFont small = ui_->Label_Reason->font();
    // The reason line uses 80% of the label's own point size.
    small.setPointSizeF(small.pointSizeF() * 0.8);
    ui_->Label_Reason->setFont(small);
    // The tip starts in its reading state, matching reading_'s initial value.
    ShowReading();
}

TForm_FileTip::~TForm_FileTip() = default;

void TForm_FileTip::ShowReading() {
    reading_ = true;
    ui_->RzLabel_Show->setText(readingText);
    ui_->ProgressBar_Decoded->setValue(0);
    ui_->ProgressBar_Decoded->show();
    ui_->Label_Reason->clear();
    ui_->Label_Reason->hide();
}

void TForm_FileTip::ShowFailed(const QString& reason) {
    reading_ = false;
    ui_->RzLabel_Show->setText(failedText);
    ui_->ProgressBar_Decoded->hide();
    ui_->Label_Reason->setText(reason);
    ui_->Label_Reason->setToolTip(reason);
    // An empty reason hides the line, but the window is still closable.
    ui_->Label_Reason->setVisible(!reason.isEmpty());
}

void TForm_FileTip::ShowProgress(std::uint64_t decodedBytes, std::uint64_t totalBytes) {
    // A zero total would divide by zero, so the bar keeps its value.
    if (totalBytes == 0) {
        return;
    }
    // decoded is clamped to total so the bar never passes 1000; e.g. 3,000 of 12,000 bytes gives
    // 3,000 × 1000 / 12,000 = 250. Multiplying before dividing keeps the steps fine.
    const auto steps = static_cast<int>(std::min<std::uint64_t>(decodedBytes, totalBytes) *
                                        progressSteps / totalBytes);
    ui_->ProgressBar_Decoded->setValue(steps);
}

QString TForm_FileTip::Text() const {
    return ui_->RzLabel_Show->text();
}

QString TForm_FileTip::Reason() const {
    return ui_->Label_Reason->text();
}

int TForm_FileTip::Progress() const {
    return ui_->ProgressBar_Decoded->value();
}

void TForm_FileTip::reject() {
    if (!reading_) {
        QDialog::reject();
    }
}

void TForm_FileTip::closeEvent(QCloseEvent* event) {
    if (reading_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace joltscope
