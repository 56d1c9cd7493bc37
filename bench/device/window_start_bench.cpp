// Times the start of the main window with one answering recorder and one silent port: from the
// start of the program to the window shown, and to the recorder listed on the page "Online
// device". The ports are probed on a worker, so the silent one's 2 s do not hold up the window.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "gui/app/tform_main.h"
#include "sim/served_recorder.h"

namespace {

constexpr int kRuns = 5;

void PrintFigures(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-52s n=%d  min %8.1f ms  median %8.1f ms  max %8.1f ms\n", what,
                static_cast<int>(ms.size()), ms.front(), ms[ms.size() / 2], ms.back());
}

} // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    using joltscope::sim::ServedRecorder;
    ServedRecorder answering{"--name", "JS-0001"};
    ServedRecorder silent{"--silent", "all"};
    // A system without card volumes: an empty mount table.
    QTemporaryDir noSystem;
    QDir(noSystem.path()).mkpath(QStringLiteral("proc/self"));
    QFile(noSystem.filePath(QStringLiteral("proc/self/mountinfo"))).open(QIODevice::WriteOnly);

    std::vector<double> shown;
    std::vector<double> listed;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        // The first run counts from the start of the program, Qt's own start included.
        const double before = run == 0 ? static_cast<double>(sinceStart.elapsed()) : 0.0;
        joltscope::ProgramOptions options;
        options.systemRoot = noSystem.path();
        options.systemSerialPorts = false;
        options.serialPorts = {QString::fromStdString(silent.Path()),
                               QString::fromStdString(answering.Path())};
        joltscope::TForm_Main window(options);
        window.show();
        QApplication::processEvents();
        shown.push_back(before + static_cast<double>(clock.nsecsElapsed()) / 1e6);
        auto* list = window.findChild<QListWidget*>(QStringLiteral("RzListBox_DeviceList"));
        while (list->count() == 0)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        listed.push_back(before + static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("Main window with one answering recorder and one silent port (offscreen)\n");
    PrintFigures("program start to main window shown", shown);
    PrintFigures("program start to recorder listed in Online device", listed);
    return 0;
}
