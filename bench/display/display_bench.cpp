// The program with the 200 MB generated recording of a five-day trip (about 16 million trigger
// samples, five midnights), on the offscreen platform in a 1600 x 900 window. Prints:
// - the time from LoadRecording to the first complete paint of the window, and on to the shock
//   events shown;
// - the peak resident memory with the recording drawn, against the file size;
// - repaints of the all-waves chart: the full view, a view of 1 % of the time range, and one
//   pan step, in the window and rendered at 1600 x 900;
// - the decode on the program's loading worker after Qt has drawn, the same decode on the UI
//   thread, and joltscope-cli info on the same file (its whole run).
// Targets: open to first paint under 0.6 s, every repaint and pan step under 16 ms, decode in
// the program as fast as in joltscope-cli, peak memory under 2 x the file size.
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <qcustomplot.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "core/common/memory_release.h"
#include "core/display/recording_waves.h"
#include "core/recordings/file_design.h"
#include "gui/app/tform_main.h"
#include "gui/display/recording_charts.h"
#include "gui/recordings/recording_loader.h"
#include "gui/recordings/tform_filetip.h"
#include "gui/shocks/shocks_tab.h"
#include "support/cached_recording.h"

namespace {

using namespace joltscope;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1600;
constexpr int kHeight = 900;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Resident memory now, from /proc/self/statm.
double CurrentRssBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0.0;
    double resident = 0.0;
    statm >> pages >> resident;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// CPU time of the calling thread so far.
double ThreadCpuMilliseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double PeakRssBytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0;
}

struct Spread {
    double median = 0.0;
    double worst = 0.0;
};

// Runs `step` `count` times and returns the median and the worst time in milliseconds.
Spread TimeEach(int count, const std::function<void(int)>& step) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        step(i);
        times.push_back(Milliseconds(Clock::now() - start));
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

void PrintRepaint(const char* what, Spread spread) {
    std::printf("  %-44s %7.2f ms median, %7.2f ms worst  (target < 16 ms)\n", what, spread.median,
                spread.worst);
}

// The whole run of joltscope-cli info, best of three; -1 when it fails.
double CliMilliseconds(const std::filesystem::path& path) {
    const std::string command =
        std::string(JOLTSCOPE_CLI) + " info '" + path.string() + "' >/dev/null";
    double best = -1.0;
    for (int i = 0; i < 3; ++i) {
        const auto start = Clock::now();
        if (std::system(command.c_str()) != 0) {
            return -1.0;
        }
        const double ms = Milliseconds(Clock::now() - start);
        best = best < 0.0 ? ms : std::min(best, ms);
    }
    return best;
}

void ReadIntoPageCache(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<char> buffer(1 << 20);
    while (file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()))) {
    }
}

} // namespace

int main(int argc, char* argv[]) {
    ReturnLargeBlocksToSystem(); // as the program does
    const std::optional<std::filesystem::path> path = bench::CachedTripOfDays();
    if (!path) {
        return 1;
    }
    ReadIntoPageCache(*path);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const QString file = QString::fromStdString(path->string());
    const double fileBytes = static_cast<double>(std::filesystem::file_size(*path));
    std::printf("display benchmark: %s, %.0f MB, window %d x %d on the %s platform\n",
                path->c_str(), fileBytes / 1e6, kWidth, kHeight,
                qPrintable(QGuiApplication::platformName()));

    TForm_Main window{ProgramOptions{}};
    window.resize(kWidth, kHeight);
    window.show();
    QCoreApplication::processEvents();
    window.grab();

    const double rssBeforeLoad = CurrentRssBytes();

    // LoadRecording returns once the recording is drawn into the charts; the window's paint
    // renders the queued chart replots.
    const auto loadStart = Clock::now();
    window.LoadRecording(file);
    const auto loaded = Clock::now();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QPixmap firstPaint = window.grab();
    const auto painted = Clock::now();
    const double peakRss = PeakRssBytes();
    std::printf("LoadRecording to first complete paint: %.0f ms (LoadRecording %.0f ms, "
                "paint %.0f ms)\n",
                Milliseconds(painted - loadStart), Milliseconds(loaded - loadStart),
                Milliseconds(painted - loaded));
    std::printf("peak RSS with the recording drawn: %.1f MB = %.2f x file size (target < 2); "
                "%.1f MB before the load, %.1f MB resident after the first paint\n",
                peakRss / 1e6, peakRss / fileBytes, rssBeforeLoad / 1e6, CurrentRssBytes() / 1e6);
    // The shock events are found on a worker after the first paint.
    window.findChild<ShocksTab*>()->WaitUntilShown();
    std::printf("shock events shown %.0f ms after the first paint\n",
                Milliseconds(Clock::now() - painted));

    QCustomPlot& chart = *window.findChild<QCustomPlot*>(QStringLiteral("Inital_Channel"));
    const QCPRange full = chart.xAxis->range();
    std::printf("all-waves chart: %d x %d pixels in the window\n", chart.width(), chart.height());
    const auto replot = [&chart](int) { chart.replot(QCustomPlot::rpImmediateRefresh); };
    const auto render = [&chart](int) { chart.toPixmap(kWidth, kHeight); };
    PrintRepaint("full view, in the window", TimeEach(15, replot));
    PrintRepaint("full view, rendered at 1600 x 900", TimeEach(15, render));

    const double centre = full.center();
    const double zoomed = full.size() * 0.01;
    chart.xAxis->setRange(centre - zoomed / 2, centre + zoomed / 2);
    PrintRepaint("1 % of the time range, in the window", TimeEach(15, replot));
    PrintRepaint("1 % of the time range, rendered at 1600 x 900", TimeEach(15, render));
    // A right-button drag moves the view a little at a time; each step is one repaint.
    PrintRepaint("pan step of 2 % of the view (1 % zoom)", TimeEach(30, [&](int) {
                     chart.xAxis->moveRange(zoomed * 0.02);
                     chart.replot(QCustomPlot::rpImmediateRefresh);
                 }));
    chart.xAxis->setRange(full);
    PrintRepaint("pan step of 2 % of the view (full view)", TimeEach(15, [&](int) {
                     chart.xAxis->moveRange(full.size() * 0.02);
                     chart.replot(QCustomPlot::rpImmediateRefresh);
                 }));

    // The same load as LoadRecording's, timed on its worker, now that Qt has drawn a lot.
    TForm_FileTip tip(&window);
    const double uiCpuBefore = ThreadCpuMilliseconds();
    std::unique_ptr<LoadedRecording> again = ReadRecording(file, tip, PrepareDrawing);
    const double uiCpuWhileLoading = ThreadCpuMilliseconds() - uiCpuBefore;
    if (again == nullptr) {
        std::fprintf(stderr, "the recording did not open a second time\n");
        return 1;
    }
    const double workerDecode =
        Milliseconds(std::chrono::duration_cast<Clock::duration>(again->decodeTime));
    const double workerPrepare =
        Milliseconds(std::chrono::duration_cast<Clock::duration>(again->prepareTime));
    again.reset();

    FileDesign onUiThread;
    const auto uiStart = Clock::now();
    const bool opened = onUiThread.OpenFile(*path);
    const double uiDecode = Milliseconds(Clock::now() - uiStart);

    const double cli = CliMilliseconds(*path);
    std::printf("decode on the loading worker: %.0f ms, then waves in time order with their "
                "pyramids: %.0f ms; the UI thread meanwhile used %.0f ms of processor time "
                "(the reading tip)\n",
                workerDecode, workerPrepare, uiCpuWhileLoading);
    std::printf("decode on the UI thread after Qt drew: %.0f ms%s\n", uiDecode,
                opened ? "" : " (failed)");
    std::printf("joltscope-cli info, whole run: %.0f ms (target: the program's decode no slower)\n",
                cli);
    return 0;
}
