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

// The path of a generated recording of about 200 MB whose trip lasts five days, so its clock
// passes midnight five times: 16 million trigger samples in 3385 shocks and a periodic sample
// every second.
std::optional<std::filesystem::path> CachedTripOfDays();

} // namespace joltscope::bench
