// A second, deliberately plain decoder for tests: it follows the decoding rules record by
// record on one thread, as written, with bursts as lists of samples that carry their time.
// FileDesign, which pipelines and shares the work, must give the same lists.
#pragma once

#include <cstdint>
#include <vector>

#include "core/recordings/data_point.h"
#include "core/recordings/file_design.h"

namespace joltscope::testing {

struct StepByStepRecording {
    std::vector<std::vector<DataPoint>> hourGroups;
    std::vector<std::vector<DataPoint>> bursts;
    std::vector<bool> burstContinues; // of each burst: it belongs to the shock of the one before
    std::vector<DataPoint> peakFrequencies;
    TimeOfDay startTime;
    TimeOfDay endTime;
    Extremes extremes;
    // Midnights passed before each hour-list entry (in list order) and each peak entry.
    std::vector<std::uint32_t> entryDays;
    std::vector<std::uint32_t> peakDays;
};

// bytes: a whole, valid recording file.
StepByStepRecording DecodeStepByStep(const std::vector<std::uint8_t>& bytes);

} // namespace joltscope::testing
