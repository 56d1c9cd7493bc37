// How fast joltscope-gen writes the largest recording (200 MB, about 17 million trigger
// samples) and a 20 MB one, to a file and into memory.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "gen/recording_generator.h"

namespace {

using namespace joltscope::gen;
using Clock = std::chrono::steady_clock;

// The elapsed time is taken before anything is printed. A failed result prints only its error, and
// MB/s is decimal megabytes divided by seconds.
void Report(const char* what, const GenerationResult& result, Clock::time_point start) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!result.ok()) {
        std::printf("%-28s failed: %s\n", what, result.error.c_str());
        return;
    }
    const double megabytes = static_cast<double>(result.summary.bytes) / 1e6;
    std::printf("%-28s %8.1f MB  %9llu trigger samples  %6.3f s  %7.1f MB/s\n", what, megabytes,
                static_cast<unsigned long long>(result.summary.triggerSamples), seconds,
                megabytes / seconds);
}

} // namespace

int main() {
    const auto path = std::filesystem::temp_directory_path() / "joltscope-bench-gen.BIN";
    for (const std::uint64_t size : {200'000'000ULL, 20'000'000ULL}) {
        // Only the length is set; every other option keeps its default value.
        const RecordingOptions options{.length = {LengthUnit::Bytes, size}};

        auto start = Clock::now();
        const GenerationResult written = WriteRecording(options, path);
        // Sizes above 100 MB are the 200 MB run; the label is chosen from that.
        Report(size > 100'000'000 ? "file, 200 MB" : "file, 20 MB", written, start);

        std::vector<std::uint8_t> bytes;
        start = Clock::now();
        // The same options are written into a memory buffer, so the two lines compare writing a
        // file with generating in memory.
        const GenerationResult inMemory = GenerateRecording(options, bytes);
        Report(size > 100'000'000 ? "memory, 200 MB" : "memory, 20 MB", inMemory, start);
    }
    // One temporary file is reused by both sizes, overwritten by the second, and removed at the
    // end.
    std::filesystem::remove(path);
}
