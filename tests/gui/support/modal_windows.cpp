/*
 * Waits for the next visible modal window using a 10 ms timer owned by the application, passes the
 * window to the callback, then rejects it if it is a dialog or closes it otherwise.
 */
#include "support/modal_windows.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace joltscope::testing {
namespace {

constexpr int pollMilliseconds = 10;

} // namespace

void WhenModalOpens(std::function<void(QWidget& modal)> inspect) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(pollMilliseconds);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, inspect = std::move(inspect)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        // The timer is stopped before the callback runs, so it serves only one window, even if
        // inspect opens another.
        poll->stop();
        poll->deleteLater();
        inspect(*modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    });
    poll->start();
}

} // namespace joltscope::testing
