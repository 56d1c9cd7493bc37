// Writes realistic recording files: periodic samples with drifting temperature and
// humidity, and shock bursts at 3200 samples per second. The same options (seed included)
// always give the same bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "gen/recording_options.h"

namespace joltscope::gen {

struct RecordingSummary {
    std::uint64_t bytes = 0;
    std::uint64_t periodicSamples = 0;
    std::uint64_t triggerSamples = 0;
    std::uint64_t shocks = 0;
    std::uint32_t startSecondOfDay = 0;
    std::uint32_t durationSeconds = 0;
};

enum class GenerationFailure {
    None,
    OptionsNotMet, // the options contradict each other or ask for more than a day
    WriteFailed,
};

struct GenerationResult {
    GenerationFailure failure = GenerationFailure::None;
    std::string error; // what went wrong, for the user
    RecordingSummary summary;

    bool ok() const { return failure == GenerationFailure::None; }
};

// Writes the recording to path in large chunks; a file that could not be written whole is
// removed again.
GenerationResult WriteRecording(const RecordingOptions& options, const std::filesystem::path& path);

// The whole file in memory, for tests that want the bytes.
GenerationResult GenerateRecording(const RecordingOptions& options,
                                   std::vector<std::uint8_t>& bytes);

} // namespace joltscope::gen
