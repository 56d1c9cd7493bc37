// Walks the decoded records in file order and builds the lists of a recording: hour lists,
// bursts and peak-frequency entries, with the time rules for bursts and blocks.
#pragma once

#include <span>
#include <vector>

#include "core/analysis/block_filter.h"
#include "core/recordings/file_design.h"
#include "core/recordings/record_decoder.h"

namespace joltscope {

struct GroupedRecording {
    std::vector<HourGroup> hourGroups;
    std::vector<Burst> bursts;
    std::vector<DataPoint> peakFrequencies;
    TimeOfDay startTime;
    TimeOfDay endTime;
};

// records as decoded; filtered holds the full blocks of records.triggers after filtering
// (trigger samples past the last full block are dropped); peaks holds one entry per block.
GroupedRecording GroupRecords(const DecodedRecords& records,
                              std::span<const TriggerSample> filtered,
                              std::span<const PeakFrequencies> peaks);

} // namespace joltscope
