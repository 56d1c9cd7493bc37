// Selections and the file search on generated recordings. Prints:
// - SampleSelection::ByTime 00:00:00 to 23:59:59 and ByWarnValue 0.5 g on the 200 MB recording
//   (about 17 million trigger samples): time, rows, bytes per row;
// - the selection list window with that selection: the fill, and the "Last Record" button
//   until the last page is painted;
// - the file search over a card of 20 recordings of 10 MB, with one and two decodes at once,
//   against the whole run of joltscope-cli search on the same files.
// Targets: a whole-recording selection under 0.5 s, at most 8 bytes a row, the last page
// under 20 ms.
#include <QAbstractButton>
#include <QApplication>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/recordings/file_design.h"
#include "core/selection/file_search.h"
#include "core/selection/sample_selection.h"
#include "gen/recording_generator.h"
#include "gui/selection/tform_select.h"
#include "support/cached_recording.h"

namespace {

namespace fs = std::filesystem;
using namespace joltscope;
using Clock = std::chrono::steady_clock;

// Each timed measurement is repeated this many times, and only the fastest run is kept.
constexpr int kRuns = 3;
constexpr int kCardFiles = 20;
// A card file counts as cached when its size is within one 12-byte record of this size.
constexpr std::uint64_t kCardFileBytes = 10'000'000;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// The best of kRuns runs, in seconds.
double Best(const std::function<void()>& run) {
    // Starts at 1e9 seconds, more than any run takes, so the first run always replaces it.
    double best = 1e9;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = Clock::now();
        run();
        best = std::min(best, Seconds(Clock::now() - start));
    }
    return best;
}

// Bytes per row is RowBytes divided by Count, with the divisor held at 1 or more so that an empty
// selection does not divide by zero.
void PrintSelection(const char* name, double seconds, const SampleSelection& selection) {
    std::printf("%-34s %.3f s | %zu rows | %.2f bytes/row\n", name, seconds, selection.Count(),
                static_cast<double>(selection.RowBytes()) /
                    static_cast<double>(std::max<std::size_t>(selection.Count(), 1)));
}

void BenchSelections(const FileDesign& design) {
    SampleSelection byTime;
    // The lambda assigns into byTime, so the selection from the last run is still there to be
    // printed after Best returns.
    const double timeSeconds = Best([&] {
        byTime = SampleSelection::ByTime(design, {0, 0, 0}, {23, 59, 59});
    });
    PrintSelection("ByTime 00:00:00-23:59:59", timeSeconds, byTime);
    SampleSelection byValue;
    // Timed the same way as the time selection; byValue keeps the last run's result for the row
    // and byte counts.
    const double valueSeconds = Best([&] { byValue = SampleSelection::ByWarnValue(design, 0.5F); });
    PrintSelection("ByWarnValue 0.5 g", valueSeconds, byValue);
}

void BenchSelectionList(const FileDesign& design) {
    TForm_Select list;
    list.SetDesign(&design);
    // The fill time also covers showing the window, handling pending events and a forced repaint,
    // so it measures the first painted page too.
    const auto fillStart = Clock::now();
    list.FillByTime({0, 0, 0}, {23, 59, 59});
    list.show();
    QApplication::processEvents();
    list.repaint();
    const double fill = Seconds(Clock::now() - fillStart);
    // The paging buttons are found by object name and used without a check, so the selection
    // window must contain both of them.
    auto* last = list.findChild<QAbstractButton*>(QStringLiteral("RzToolbarButton_LastPage"));
    auto* first = list.findChild<QAbstractButton*>(QStringLiteral("RzToolbarButton_FirstPage"));
    double lastPage = 1e9;
    // Each run first goes to the first page and repaints, outside the timed span. The timed click
    // therefore always moves from the first page to the last and includes its repaint.
    for (int i = 0; i < kRuns; ++i) {
        first->click();
        list.Grid().viewport()->repaint();
        const auto start = Clock::now();
        last->click();
        list.Grid().viewport()->repaint();
        lastPage = std::min(lastPage, Seconds(Clock::now() - start));
    }
    // TopRow is read after the loop, so it shows the row at which the last page starts, next to
    // the total RowCount.
    std::printf("selection list: fill and first paint %.3f s | last page %.2f ms (top row %lld "
                "of %lld)\n",
                fill, lastPage * 1e3, static_cast<long long>(list.TopRow()),
                static_cast<long long>(list.RowCount()));
}

std::vector<fs::path> CachedCard() {
    const fs::path folder = bench::CacheFolder() / "card-20x10MB";
    fs::create_directories(folder);
    std::vector<fs::path> files;
    for (int i = 0; i < kCardFiles; ++i) {
        // The files are named REC0.BIN to REC19.BIN in the card folder.
        const fs::path path = folder / ("REC" + std::to_string(i) + ".BIN");
        std::error_code error;
        const std::uint64_t size = fs::file_size(path, error);
        // A file is regenerated when it is missing, cannot be measured, or is not within 12 bytes
        // either way of 10 MB. For example, 9'999'990 bytes is kept, since 9'999'990 + 12 >
        // 10'000'000.
        if (error || size + 12 <= kCardFileBytes || size >= kCardFileBytes + 12) {
            gen::RecordingOptions options;
            // Seeds 100 to 119, one fixed seed per file, so a regenerated file gets the same
            // options as the one cached before.
            options.seed = 100 + static_cast<std::uint64_t>(i);
            options.length = {gen::LengthUnit::Bytes, kCardFileBytes};
            // One failed write returns an empty list, which BenchFileSearch reports as a card it
            // cannot write.
            if (!gen::WriteRecording(options, path).ok())
                return {};
        }
        files.push_back(path);
    }
    return files;
}

void BenchFileSearch() {
    const std::vector<fs::path> files = CachedCard();
    if (files.empty()) {
        std::fprintf(stderr, "cannot write the card\n");
        return;
    }
    std::size_t matches = 0;
    for (const unsigned workers : {1U, 2U}) {
        // matches keeps the count from the last run; the same files and threshold are searched
        // with one and then two workers.
        const double seconds = Best([&] { matches = SearchFiles(files, 2.0F, workers).size(); });
        std::printf("file search, %u decode(s) at once: %.3f s | %.1f files/s | %zu matches\n",
                    workers, seconds, kCardFiles / seconds, matches);
    }
    // The command-line run gets the same threshold and files, each path in single quotes. Its
    // output goes to /dev/null, so printing the matches does not fill the terminal.
    std::string command = JOLTSCOPE_CLI " search --min 2";
    for (const fs::path& file : files)
        command += " '" + file.string() + "'";
    command += " > /dev/null";
    // A failing run is reported, but it is still timed and still counts toward the best.
    const double cli = Best([&] {
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "joltscope-cli search failed\n");
    });
    std::printf("joltscope-cli search (whole run):  %.3f s | %.1f files/s\n", cli,
                kCardFiles / cli);
}

} // namespace

int main(int argc, char* argv[]) {
    // A platform already set in the environment is kept; offscreen is used only when none is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::printf("selection benchmark, %u hardware threads, best of %d runs\n",
                std::thread::hardware_concurrency(), kRuns);
    const auto recording = bench::CachedRecording(200'000'000);
    if (!recording)
        return 1;
    FileDesign design;
    // When the file cannot be opened, the description of LastError is printed and the benchmark
    // stops.
    if (!design.OpenFile(*recording)) {
        std::fprintf(stderr, "%s: %s\n", recording->c_str(), design.LastError().describe().c_str());
        return 1;
    }
    BenchSelections(design);
    BenchSelectionList(design);
    BenchFileSearch();
    return 0;
}
