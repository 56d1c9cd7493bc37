// Reads a generated recording back record by record and sums up what a reader would meet.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace joltscope::gen::testing {

struct RecordingScan {
    std::uint64_t records = 0;
    std::uint64_t periodic = 0;
    std::uint64_t trigger = 0;
    bool kindsValid = true;            // every kind 0 or 1
    bool timesValid = true;            // every hour, minute and second in range
    int largestRaw = 0;                // largest |acceleration| in 1/256 g
    std::vector<std::uint64_t> bursts; // lengths of the runs of trigger samples
    std::uint64_t mostPerStamp = 0;    // most trigger samples of one burst with one time stamp
    int midnightCrossings = 0;         // 23:59:5x followed by 00:00:0x
    int timeGoesBack = 0;              // any other step back in time
};

// bytes: the whole file; the record area must be a multiple of 12 bytes.
RecordingScan ScanRecording(std::span<const std::uint8_t> bytes);

} // namespace joltscope::gen::testing
