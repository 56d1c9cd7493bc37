// The report of the 200 MB generated recording in the program (offscreen, 1600 x 900 window).
// Prints the time of each step after "Print": capturing the all-waves chart, filling the
// header dialog and the preview, writing the PDF page and the word-processor document; and
// the whole run of joltscope-cli report on the same file (decode included).
#include <QApplication>
#include <QTemporaryDir>
#include <qcustomplot.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gui/app/tform_main.h"
#include "gui/reports/report_files.h"
#include "gui/reports/tform_print.h"
#include "gui/reports/tform_printview.h"
#include "gui/reports/wave_picture.h"
#include "support/cached_recording.h"

namespace {

using namespace joltscope;
using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kFileBytes = 200'000'000;

// Milliseconds from the given start to now as a fraction, on the steady clock, so a change of the
// wall clock does not affect it.
double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

} // namespace

int main(int argc, char* argv[]) {
    // Set before QApplication is built, because the platform plugin is chosen there; offscreen
    // lets the window be shown and painted without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Reuses the cached recording of this size, or writes it first; an empty optional means it
    // could not be written.
    const auto recording = bench::CachedRecording(kFileBytes);
    if (!recording) {
        std::fprintf(stderr, "report_bench: the recording cannot be written in %s\n",
                     bench::CacheFolder().c_str());
        return 1;
    }
    const QString path = QString::fromStdString(recording->string());
    TForm_Main window{ProgramOptions{}};
    window.resize(1600, 900);
    window.show();
    window.LoadRecording(path);
    // Lets the loaded recording reach the widgets before the chart and the dialog are looked up
    // and captured.
    QApplication::processEvents();
    // Both lookups are dereferenced as they are, so the main window must hold a chart with this
    // object name and a print dialog.
    auto& chart = *window.findChild<QCustomPlot*>(QStringLiteral("Inital_Channel"));
    auto& headerDialog = *window.findChild<TForm_Print*>();
    QTemporaryDir folder;

    std::printf("Report of %s (%.0f MB)\n", recording->c_str(), kFileBytes / 1e6);
    // The clock is not restarted before the dialog steps, so toPreview includes the capture time
    // as well.
    auto start = Clock::now();
    const QPixmap picture = CaptureAllWaves(chart);
    const double capture = Milliseconds(start);
    headerDialog.SetWaveBitmap(picture);
    headerDialog.SetDesign(window.CurrentRecording(), QStringLiteral("bench"));
    TForm_PrintView& preview = headerDialog.PreviewWindow();
    preview.SetWaveBitmap(picture);
    // The preview has to be filled here, because both writers below read preview.Report().
    preview.FillReport(ReportHeader{"Bench report", "A", "B", "today"}, *window.CurrentRecording());
    const double toPreview = Milliseconds(start);
    std::printf("  capture of the all-waves chart:        %8.1f ms\n", capture);
    std::printf("  \"Print\" to the filled preview:         %8.1f ms\n", toPreview);

    start = Clock::now();
    WriteReportPdf(folder.filePath(QStringLiteral("r.pdf")), preview.Report(), picture);
    std::printf("  PDF page written:                      %8.1f ms\n", Milliseconds(start));
    start = Clock::now();
    WriteReportDocument(folder.filePath(QStringLiteral("r.docx")), preview.Report(), picture);
    std::printf("  word-processor document written:       %8.1f ms\n", Milliseconds(start));

    // The program path comes from the JOLTSCOPE_CLI macro. Each path is wrapped in single quotes,
    // so the shell keeps paths that contain spaces.
    const std::string command = std::string("'" JOLTSCOPE_CLI "' report '") + recording->string() +
                                "' --pdf '" + folder.filePath("cli.pdf").toStdString() + "'";
    start = Clock::now();
    // Timed from the start of the shell, so process start-up and decoding are counted. A nonzero
    // status only adds "(failed)", and main still returns 0.
    const int status = std::system(command.c_str());
    std::printf("  joltscope-cli report --pdf (whole run): %7.1f ms%s\n", Milliseconds(start),
                status == 0 ? "" : " (failed)");
    return 0;
}
