#include "gui/app/screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include "gui/shocks/shocks_tab.h"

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

void ScheduleTabScreenshots(QWidget& window, QTabWidget& tabs, const QString& folder) {
    QTimer::singleShot(settleMilliseconds, &window, [&window, &tabs, folder] {
        if (auto* shocks = window.findChild<ShocksTab*>()) {
            shocks->WaitUntilShown(); // found after the first paint
        }
        for (int tab = 0; tab < tabs.count(); ++tab) {
            tabs.setCurrentIndex(tab);
            // The chart of a tab shown for the first time lays itself out and replots.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            const QString path = QDir(folder).filePath(
                QStringLiteral("tab%1-%2.png").arg(tab).arg(tabs.widget(tab)->objectName()));
            if (!SaveWindowPicture(window, path)) {
                std::fprintf(stderr, "Cannot write the screenshot %s\n", qPrintable(path));
                QCoreApplication::exit(1);
                return;
            }
        }
        QCoreApplication::exit(0);
    });
}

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
