/*
 * Checks that a recording is open, captures the all-waves chart into the header dialog, gives the
 * dialog the recording and its file's base name, then runs the dialog modally.
 */
#include "gui/reports/report_command.h"

#include <QFileInfo>

#include "gui/recordings/user_message.h"
#include "gui/reports/tform_print.h"
#include "gui/reports/wave_picture.h"

namespace joltscope {

void StartReport(QWidget* mainWindow, TForm_Print& headerDialog, const FileDesign* recording,
                 const QString& recordingPath, QCustomPlot& allWavesChart) {
    if (recording == nullptr) {
        ShowUserMessage(mainWindow, QMessageBox::Information,
                        TForm_Print::tr("There is no file be opened"));
        return;
    }
    headerDialog.SetWaveBitmap(CaptureAllWaves(allWavesChart));
    // completeBaseName drops only the last suffix, so "trip.x.dat" gives "trip.x".
    headerDialog.SetDesign(recording, QFileInfo(recordingPath).completeBaseName());
    headerDialog.exec();
}

} // namespace joltscope
