/*
 * Saves screenshots of the main window's first device page and of four page combinations of the
 * device settings window, then ends the program. After an initial delay a timer polls until either
 * no settings window is found or the one found is not busy. It then stops polling, saves every
 * picture into the folder and exits the application. The exit code is 0 only when the settings
 * window existed and every file was written; otherwise it is 1.
 */
#include "gui/device/device_screenshots.h"

#include <QCoreApplication>
#include <QDir>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

#include "gui/device/tform_deviceset.h"

namespace joltscope {
namespace {

// Long enough for the window system to map and lay out the maximized window.
constexpr int kSettleMilliseconds = 1500;
// This is the interval between checks of whether the settings window is still busy.
constexpr int kPollMilliseconds = 100;

// Each entry is one PNG file name together with the tab index of the outer and the inner page
// control to show before grabbing.
struct Shot {
    const char* file;
    int outerPage; // of RzPageControl1
    int innerPage; // of RzPageControl2
};
constexpr Shot kShots[] = {{"device-time.png", 0, 0},
                           {"device-trigger.png", 0, 1},
                           {"device-transport.png", 0, 2},
                           {"device-upgrade.png", 1, 0}};

bool Save(QWidget& widget, const QString& folder, const QString& file) {
    // Pending events are processed first, so the page just switched to is laid out and painted
    // before grab.
    QCoreApplication::processEvents();
    const QString path = QDir(folder).filePath(file);
    // mkpath also succeeds when the folder already exists. Either failure is reported with the
    // full path and stops the remaining shots.
    if (QDir().mkpath(folder) && widget.grab().save(path, "PNG"))
        return true;
    std::fprintf(stderr, "Cannot write the screenshot %s\n", qPrintable(path));
    return false;
}

bool SaveAll(QWidget& mainWindow, TForm_DeviceSet& deviceSet, const QString& folder) {
    // All three tab widgets must exist, or nothing is saved. The first failed save ends the run
    // early.
    auto* devicePages = mainWindow.findChild<QTabWidget*>(QStringLiteral("RzPageControl_DevAbout"));
    auto* outer = deviceSet.findChild<QTabWidget*>(QStringLiteral("RzPageControl1"));
    auto* inner = deviceSet.findChild<QTabWidget*>(QStringLiteral("RzPageControl2"));
    if (devicePages == nullptr || outer == nullptr || inner == nullptr)
        return false;
    devicePages->setCurrentIndex(0);
    if (!Save(mainWindow, folder, QStringLiteral("main-online-device.png")))
        return false;
    deviceSet.show();
    for (const Shot& shot : kShots) {
        outer->setCurrentIndex(shot.outerPage);
        inner->setCurrentIndex(shot.innerPage);
        if (!Save(deviceSet, folder, QString::fromLatin1(shot.file)))
            return false;
    }
    return true;
}

} // namespace

void ScheduleDeviceScreenshots(QWidget& mainWindow, const QString& folder) {
    auto* poll = new QTimer(&mainWindow);
    // poll is a child of the main window and is the single shot's context. The delayed start is
    // dropped if poll has already been destroyed by then.
    QTimer::singleShot(kSettleMilliseconds, poll, [poll] { poll->start(kPollMilliseconds); });
    QObject::connect(poll, &QTimer::timeout, &mainWindow, [&mainWindow, poll, folder] {
        auto* deviceSet = mainWindow.findChild<TForm_DeviceSet*>();
        // While the settings window is busy, the tick does nothing and waits for the next poll.
        if (deviceSet != nullptr && deviceSet->IsBusy())
            return;
        // Polling stops before saving so that processEvents inside Save cannot run this handler a
        // second time.
        poll->stop();
        const bool saved = deviceSet != nullptr && SaveAll(mainWindow, *deviceSet, folder);
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

} // namespace joltscope
