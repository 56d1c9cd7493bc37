// Exports every data row of the 200 MB recording (about 17 million rows) as a text file and
// as a spreadsheet and prints, for each, the rows per second and the memory the export added
// to the opened recording. The text file counts with its flush to the disk, as the program
// writes it.
//
// The recording is generated once into the benchmarks' cache folder (JOLTSCOPE_BENCH_DIR,
// default /tmp/joltscope-bench); the exported files are written there and removed again.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "core/recordings/data_export.h"
#include "core/recordings/file_design.h"
#include "support/cached_recording.h"

namespace {

namespace fs = std::filesystem;
using namespace joltscope;

constexpr std::uint64_t kRecordingBytes = 200'000'000;

// A line of /proc/self/status in bytes, e.g. "VmRSS" (resident now) or "VmHWM" (its peak).
double StatusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    double kilobytes = 0;
    while (status >> name) {
        if (name == key + ":" && status >> kilobytes)
            return kilobytes * 1024.0;
        status.ignore(4096, '\n');
    }
    return 0.0;
}

// Starts the peak of the resident memory afresh from what is resident now.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

bool ExportOnce(const FileDesign& recording, ExportFormat format, const char* name,
                const fs::path& target) {
    const DataRowRange rows = AllDataRows(recording);
    ResetPeakMemory();
    const double residentBefore = StatusBytes("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    const ExportResult result =
        ExportData({&recording, rows, format, target, CodePage::Windows1252});
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double growth = StatusBytes("VmHWM") - residentBefore;
    if (!result.written()) {
        std::fprintf(stderr, "%s: export failed: %s\n", name, result.reason.c_str());
        return false;
    }
    std::error_code error;
    const double written = static_cast<double>(fs::file_size(target, error));
    fs::remove(target, error);
    std::printf("%-5s %llu rows in %.2f s = %.2f million rows/s | file %.0f MB | "
                "peak memory growth %.1f MB\n",
                name, static_cast<unsigned long long>(rows.count), seconds,
                static_cast<double>(rows.count) / seconds / 1e6, written / 1e6, growth / 1e6);
    std::fflush(stdout);
    return true;
}

} // namespace

int main() {
    const std::optional<fs::path> path = bench::CachedRecording(kRecordingBytes);
    if (!path)
        return 1;
    FileDesign recording;
    if (!recording.OpenFile(*path)) {
        std::fprintf(stderr, "%s: %s\n", path->c_str(), recording.LastError().describe().c_str());
        return 1;
    }
    std::printf("Whole-recording data export of %s, %u hardware threads\n", path->c_str(),
                std::thread::hardware_concurrency());
    std::printf("targets: text >= 2 million rows/s, memory growth < 50 MB\n");
    double load[1] = {0.0};
    if (::getloadavg(load, 1) == 1)
        std::printf("load average before the runs: %.2f\n", load[0]);
    const fs::path folder = bench::CacheFolder();
    const bool ok =
        ExportOnce(recording, ExportFormat::Text, "TXT", folder / "export-bench.txt") &&
        ExportOnce(recording, ExportFormat::Spreadsheet, "XLSX", folder / "export-bench.xlsx");
    return ok ? 0 : 1;
}
