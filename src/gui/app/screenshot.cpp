#include "gui/app/screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace joltscope {
namespace {

// Long enough for the window system to map and lay out the maximized window.
constexpr int settleMilliseconds = 1500;

bool SaveWindowPicture(QWidget& window, const QString& path) {
    const QFileInfo target(path);
    return QDir().mkpath(target.absolutePath()) &&
           window.grab().save(target.absoluteFilePath(), "PNG");
}

} // namespace

void ScheduleScreenshot(QWidget& window, const QString& path) {
    QTimer::singleShot(settleMilliseconds, &window, [&window, path] {
        if (SaveWindowPicture(window, path)) {
            QCoreApplication::exit(0);
            return;
        }
        std::fprintf(stderr, "Cannot write the screenshot %s\n", qPrintable(path));
        QCoreApplication::exit(1);
    });
}

} // namespace joltscope
