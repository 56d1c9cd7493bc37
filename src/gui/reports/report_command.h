// The main window's "Print": captures the all-waves chart and opens the report header dialog.
#pragma once

#include <QString>

class QCustomPlot;
class QWidget;

namespace joltscope {

class FileDesign;
class TForm_Print;

// Without a recording it says so. `recordingPath` names the recording's file.
void StartReport(QWidget* mainWindow, TForm_Print& headerDialog, const FileDesign* recording,
                 const QString& recordingPath, QCustomPlot& allWavesChart);

} // namespace joltscope
