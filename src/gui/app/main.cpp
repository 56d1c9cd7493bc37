// Start of both editions; JOLTSCOPE_EDITION names the edition this executable is.
#include <QFileInfo>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

#include "core/common/memory_release.h"
#include "gui/app/application.h"
#include "gui/app/command_line.h"
#include "gui/app/edition.h"
#include "gui/app/edition_texts.h"
#include "gui/app/screenshot.h"
#include "gui/app/tform_main.h"
#include "gui/device/device_screenshots.h"

namespace {

// Exit code of a refused command line, as other command-line programs use it.
constexpr int usageError = 2;

} // namespace

// Memory release and the edition are set before the QApplication exists. The command line is
// checked before any window is made, so a bad line or --help ends the program with no window
// shown.
int main(int argc, char* argv[]) {
    joltscope::ReturnLargeBlocksToSystem();
    joltscope::SetEdition(joltscope::Edition::JOLTSCOPE_EDITION);
    joltscope::CApplication application(argc, argv);

    // arguments() is read from the application, so it must follow its construction.
    const joltscope::ParsedCommandLine commandLine =
        joltscope::ParseCommandLine(QCoreApplication::arguments());
    if (!commandLine.error.isEmpty()) {
        std::fprintf(stderr, "%s\nTry '%s --help'.\n", qPrintable(commandLine.error), argv[0]);
        return usageError;
    }
    if (!commandLine.helpText.isEmpty()) {
        std::fputs(qPrintable(commandLine.helpText), stdout);
        return 0;
    }
    // Each --card folder must be a directory. The first one that is not ends the program with the
    // usage code before any window opens.
    for (const QString& folder : commandLine.options.cardFolders) {
        if (!QFileInfo(folder).isDir()) {
            std::fprintf(stderr, "--card %s: no such folder\n", qPrintable(folder));
            return usageError;
        }
    }

    // Everything from here on runs inside RunShowingFailure, so a throw, such as missing Chinese
    // texts, shows an error box and exits with 1.
    return joltscope::CApplication::RunShowingFailure([&] {
        joltscope::InstallEditionTexts(application);
        // The window lives until exec returns. The timer below refers to it and to commandLine by
        // reference, and both last that long.
        joltscope::TForm_Main window(commandLine.options);
        window.showMaximized();
        // Recordings named on the command line open once the window is up; the screenshot
        // waits for them.
        QTimer::singleShot(0, &window, [&window, &commandLine] {
            window.OpenCommandLineFiles();
            if (!commandLine.options.screenshotPath.isEmpty()) {
                joltscope::ScheduleScreenshot(window, commandLine.options.screenshotPath);
            }
            if (!commandLine.options.tabScreenshotsFolder.isEmpty()) {
                // The chart tabs are looked up by the object name given in the main window's form.
                joltscope::ScheduleTabScreenshots(
                    window, *window.findChild<QTabWidget*>(QStringLiteral("RzPageControl_Wave")),
                    commandLine.options.tabScreenshotsFolder);
            }
            if (!commandLine.options.deviceScreenshotsFolder.isEmpty()) {
                joltscope::ScheduleDeviceScreenshots(window,
                                                     commandLine.options.deviceScreenshotsFolder);
            }
        });
        // The exit code passed by a screenshot run to QCoreApplication::exit comes back here as
        // the program's result.
        return QApplication::exec();
    });
}
