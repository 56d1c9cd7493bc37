// The program's command line: recordings to open, folders to treat as recorder cards,
// serial ports to add to the recorder search, and a screenshot mode for headless runs.
#pragma once

#include <QString>
#include <QStringList>

namespace joltscope {

struct ProgramOptions {
    QStringList recordingFiles;   // FILE.BIN… to open at start
    QStringList cardFolders;      // --card DIR, each one shown as a card volume
    QStringList serialPorts;      // --port PATH, added to the ports searched for recorders
    QString screenshotPath;       // --screenshot FILE: save the shown window there and quit
    QString tabScreenshotsFolder; // --screenshot-tabs DIR: the window on each chart tab, then quit
    // --screenshot-device DIR: once the recorders are found and read, the recorder list and the
    // device settings window on each of its pages, then quit
    QString deviceScreenshotsFolder;
    // Where the mount table and sysfs are read: the running system, or a made-up one in
    // tests. No option sets it.
    QString systemRoot = QStringLiteral("/");
    // Whether the system's serial ports are searched for recorders besides the --port ones.
    // No option sets it: tests search only the ports they name.
    bool systemSerialPorts = true;
};

struct ParsedCommandLine {
    ProgramOptions options;
    QString error;    // not empty when the command line was refused
    QString helpText; // not empty when --help was asked for
};

// `arguments` includes the program name, as QCoreApplication::arguments() gives it.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

} // namespace joltscope
