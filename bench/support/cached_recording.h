// Recordings for benchmarks: generated once into a cache folder (JOLTSCOPE_BENCH_DIR, default
// /tmp/joltscope-bench) and reused by every benchmark that asks for the same size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace joltscope::bench {

std::filesystem::path CacheFolder();

// The path of a generated recording of about `bytes` bytes, written first if the cache does
// not hold it; nothing when it cannot be written.
std::optional<std::filesystem::path> CachedRecording(std::uint64_t bytes);

} // namespace joltscope::bench
