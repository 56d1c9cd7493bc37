/*
 * Finds or generates the recordings the benchmarks read, in a cache folder taken from
 * JOLTSCOPE_BENCH_DIR or else the system temporary folder. Both public functions build fixed
 * generator options, then pass a file name and an expected size to Cached. Cached returns the
 * existing file when its size is within one 12-byte record of that size. Otherwise it writes the
 * file with the generator and prints the sample counts.
 */
#include "support/cached_recording.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gen/recording_generator.h"

namespace joltscope::bench {

namespace fs = std::filesystem;

fs::path CacheFolder() {
    const char* folder = std::getenv("JOLTSCOPE_BENCH_DIR");
    // An unset variable falls back to joltscope-bench under the temporary directory, so every
    // benchmark of the same user shares one cache.
    return folder != nullptr ? fs::path(folder) : fs::temp_directory_path() / "joltscope-bench";
}

namespace {

// The same options always give the same file, so a cached file of the expected size is reused.
std::optional<fs::path> Cached(const std::string& name, const gen::RecordingOptions& options,
                               std::uint64_t expectedBytes) {
    const fs::path folder = CacheFolder();
    const fs::path path = folder / name;
    std::error_code error;
    const std::uint64_t size = fs::file_size(path, error);
    // Only sizes strictly within 12 bytes either way count as cached. A file that cannot be
    // measured sets error, so it is generated again.
    if (!error && size + 12 > expectedBytes && size < expectedBytes + 12)
        return path;
    fs::create_directories(folder, error);
    std::printf("generating %s ...\n", path.c_str());
    // Flushed so the message is shown before the long generation starts, not after it.
    std::fflush(stdout);
    const gen::GenerationResult result = gen::WriteRecording(options, path);
    if (!result.ok()) {
        std::fprintf(stderr, "cannot generate %s: %s\n", path.c_str(), result.error.c_str());
        return std::nullopt;
    }
    std::printf("  %llu trigger samples, %llu periodic samples\n",
                static_cast<unsigned long long>(result.summary.triggerSamples),
                static_cast<unsigned long long>(result.summary.periodicSamples));
    return path;
}

} // namespace

// The generator meets a size to within one 12-byte record.
std::optional<fs::path> CachedRecording(std::uint64_t bytes) {
    gen::RecordingOptions options;
    options.seed = 2026;
    options.length = {gen::LengthUnit::Bytes, bytes};
    // The size is part of the file name, so each requested size keeps its own file, for example
    // bench-200000000.BIN.
    return Cached("bench-" + std::to_string(bytes) + ".BIN", options, bytes);
}

std::optional<fs::path> CachedTripOfDays() {
    gen::RecordingOptions options;
    options.seed = 2026;
    // The length is given in seconds here, so the expected size is the fixed byte count these
    // options produce rather than a requested one.
    options.length = {gen::LengthUnit::Seconds, 5 * gen::kSecondsPerDay};
    options.shocks = 3385;
    options.burstSamples = 4800;
    constexpr std::uint64_t kBytes = 200'297'728; // what these options give
    return Cached("bench-5-days.BIN", options, kBytes);
}

} // namespace joltscope::bench
