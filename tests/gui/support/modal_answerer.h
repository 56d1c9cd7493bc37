// Answers the program's modal windows as they appear, in order, and keeps what the message
// boxes said, so Qt tests can run commands that ask questions.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <variant>

namespace joltscope::testing {

class ModalAnswerer : public QObject {
public:
    ModalAnswerer();

    // The next message box gets this button pressed.
    void AnswerMessage(QMessageBox::StandardButton button);
    // The next file dialog gets this name chosen and accepted; an empty name cancels it.
    void AnswerFileDialog(const QString& fileName);

    // Texts of every message box seen, in order; a box without a queued answer is closed with
    // Cancel and its text is listed in unexpected().
    const QStringList& messages() const { return messages_; }
    const QStringList& unexpected() const { return unexpected_; }
    QList<QMessageBox::Icon> icons() const { return icons_; }
    bool allAnswered() const { return answers_.empty(); }

private:
    struct FileAnswer {
        QString fileName;
    };
    void Poll();

    std::deque<std::variant<QMessageBox::StandardButton, FileAnswer>> answers_;
    QStringList messages_;
    QStringList unexpected_;
    QList<QMessageBox::Icon> icons_;
    QPointer<QWidget> handled_;
    QTimer timer_;
};

} // namespace joltscope::testing
