/*
 * Catches exceptions at two points: around each event delivery and around the whole start of the
 * program. Each one is shown in an error box over the active window.
 */
#include "gui/app/application.h"

#include <QMessageBox>

#include <exception>

namespace joltscope {

CApplication::CApplication(int& argc, char** argv)
    : QApplication(argc, argv) {}

bool CApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        // Only standard exceptions carry a message; any other kind is shown without one.
        ShowException(QString());
    }
    // After an exception the event counts as not handled, and the loop carries on.
    return false;
}

int CApplication::RunShowingFailure(const std::function<int()>& program) {
    try {
        return program();
    } catch (const std::exception& error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowException(QString());
    }
    // Exit code of a start that threw.
    return 1;
}

void CApplication::ShowException(const QString& message) {
    // With no active window the box has no parent.
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Joltscope"), message);
}

} // namespace joltscope
