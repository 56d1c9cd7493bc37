/*
 * Answers modal windows by polling the active modal widget every 5 ms and replying from a queue
 * that AnswerMessage and AnswerFileDialog fill, taking the front answer first. Every message box's
 * text and icon are recorded. A window is rejected and listed as unexpected when the queue is
 * empty or its front answer is of the other kind. handled_ keeps one window from being answered
 * twice.
 */
#include "support/modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>

namespace joltscope::testing {

ModalAnswerer::ModalAnswerer() {
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Poll);
    // The timer fires inside the modal window's own event loop, so answers must be queued before
    // the code that opens the window runs.
    timer_.start(5);
}

void ModalAnswerer::AnswerMessage(QMessageBox::StandardButton button) {
    answers_.emplace_back(button);
}

void ModalAnswerer::AnswerFileDialog(const QString& fileName) {
    answers_.emplace_back(FileAnswer{fileName});
}

void ModalAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == handled_)
        return;
    // Later ticks skip this window while it is still closing. Because handled_ is a QPointer, it
    // clears when the window is deleted.
    handled_ = modal;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        messages_.append(box->text());
        icons_.append(box->icon());
        if (answers_.empty() ||
            !std::holds_alternative<QMessageBox::StandardButton>(answers_.front())) {
            unexpected_.append(box->text());
            box->reject();
            return;
        }
        const auto button = std::get<QMessageBox::StandardButton>(answers_.front());
        answers_.pop_front();
        box->button(button)->click();
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        if (answers_.empty() || !std::holds_alternative<FileAnswer>(answers_.front())) {
            unexpected_.append(QStringLiteral("file dialog"));
            dialog->reject();
            return;
        }
        const QString fileName = std::get<FileAnswer>(answers_.front()).fileName;
        answers_.pop_front();
        if (fileName.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(fileName);
            static_cast<QDialog*>(dialog)->accept(); // public there, protected in QFileDialog
        }
    }
}

} // namespace joltscope::testing
