// Opens a 20 MB and a 200 MB recording (about 17 million trigger samples) and prints, for
// each, the wall time of OpenFile (decode, block filter, peak frequencies), the throughput and
// the peak resident memory of the process that opened it.
//
// The recordings are generated once into a cache folder (JOLTSCOPE_BENCH_DIR, default
// /tmp/joltscope-bench) and reused. Each run happens in a child process of its own, so the
// peak memory belongs to that one open.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/recordings/file_design.h"
#include "support/cached_recording.h"

namespace {

namespace fs = std::filesystem;
using namespace joltscope;

constexpr int kRunsPerCase = 3;

struct BenchCase {
    const char* name;
    std::uint64_t bytes;
};

struct RunResult {
    double seconds = 0.0;
    double cpuSeconds = 0.0; // user and system time of the whole process
    double peakRssBytes = 0.0;
    bool ok = false;
};

// Opens the file in a child process; the parent reads the time from a pipe and the child's
// peak memory from its resource usage.
RunResult RunOnce(const fs::path& path) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        FileDesign design;
        const auto start = std::chrono::steady_clock::now();
        const bool opened = design.OpenFile(path);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double message = opened ? seconds : -1.0;
        const bool written = ::write(pipeEnds[1], &message, sizeof message) == sizeof message;
        ::_exit(written ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    double seconds = -1.0;
    const bool received = ::read(pipeEnds[0], &seconds, sizeof seconds) == sizeof seconds;
    ::close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    RunResult result;
    result.ok = received && seconds >= 0.0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.seconds = seconds;
    result.peakRssBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
    const auto toSeconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    result.cpuSeconds = toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
    return result;
}

} // namespace

int main() {
    const std::vector<BenchCase> cases{{"20 MB", 20'000'000}, {"200 MB", 200'000'000}};
    std::printf("OpenFile benchmark, %u hardware threads, %d runs per case (best and median)\n",
                std::thread::hardware_concurrency(), kRunsPerCase);
    std::printf("targets: >= 400 MB/s, peak RSS <= 2.5 x file size\n");
    // Other work on the machine lengthens the wall time; the CPU time does not depend on it.
    double load[1] = {0.0};
    if (::getloadavg(load, 1) == 1)
        std::printf("load average before the runs: %.2f\n", load[0]);
    bool allOk = true;
    for (const BenchCase& c : cases) {
        const std::optional<fs::path> recording = bench::CachedRecording(c.bytes);
        if (!recording)
            return 1;
        const fs::path& path = *recording;
        // One unmeasured open brings the file into the page cache.
        RunOnce(path);
        std::vector<RunResult> runs;
        for (int i = 0; i < kRunsPerCase; ++i)
            runs.push_back(RunOnce(path));
        if (!std::all_of(runs.begin(), runs.end(), [](const RunResult& r) { return r.ok; })) {
            std::fprintf(stderr, "%s: OpenFile failed\n", c.name);
            allOk = false;
            continue;
        }
        std::sort(runs.begin(), runs.end(),
                  [](const RunResult& a, const RunResult& b) { return a.seconds < b.seconds; });
        const RunResult& best = runs.front();
        const RunResult& median = runs[runs.size() / 2];
        const double megabytes = static_cast<double>(c.bytes) / 1e6;
        double peakRss = 0.0;
        for (const RunResult& run : runs)
            peakRss = std::max(peakRss, run.peakRssBytes);
        std::printf("%-7s wall %.3f s best, %.3f s median | %.0f MB/s best, %.0f MB/s median | "
                    "CPU %.3f s | peak RSS %.1f MB = %.2f x file size\n",
                    c.name, best.seconds, median.seconds, megabytes / best.seconds,
                    megabytes / median.seconds, best.cpuSeconds, peakRss / 1e6,
                    peakRss / static_cast<double>(c.bytes));
    }
    return allOk ? 0 : 1;
}
