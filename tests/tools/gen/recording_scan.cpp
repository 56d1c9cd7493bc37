/*
 * Walks the fixed-size records after the header and tallies their kinds, field range checks, the
 * largest acceleration and the runs of trigger samples. Each record holds a kind byte, then hour,
 * minute and second bytes, then three big-endian signed 16-bit axes.
 */
#include "recording_scan.h"

#include <algorithm>
#include <cstdlib>

#include "core/recordings/recording_format.h"

namespace joltscope::gen::testing {
namespace {

int SecondOfDay(const std::uint8_t* record) {
    return record[1] * 3600 + record[2] * 60 + record[3];
}

int Raw(const std::uint8_t* at) {
    // Two bytes read big-endian and then as signed: 0xFF 0x00 gives -256.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((at[0] << 8) | at[1]));
}

} // namespace

RecordingScan ScanRecording(std::span<const std::uint8_t> bytes) {
    RecordingScan scan;
    int previousTime = -1;
    std::uint64_t run = 0;
    std::uint64_t sameStamp = 0;
    for (std::size_t offset = kHeaderSize; offset < bytes.size(); offset += kSampleRecordSize) {
        const std::uint8_t* record = bytes.data() + offset;
        ++scan.records;
        const bool trigger = record[0] == 1;
        scan.kindsValid = scan.kindsValid && record[0] <= 1;
        scan.timesValid = scan.timesValid && record[1] <= 23 && record[2] <= 59 && record[3] <= 59;
        for (int axis = 0; axis < 3; ++axis)
            scan.largestRaw = std::max(scan.largestRaw, std::abs(Raw(record + 4 + 2 * axis)));

        const int time = SecondOfDay(record);
        if (previousTime >= 0 && time < previousTime) {
            // A step back from the last 10 seconds of the day into the first 10 counts as crossing
            // midnight, e.g. 86395 to 3.
            if (previousTime >= 86400 - 10 && time < 10)
                ++scan.midnightCrossings;
            else
                ++scan.timeGoesBack;
        }
        if (trigger) {
            // Counts up only while a burst goes on with an unchanged time; the first sample of a
            // burst, or one with a new time, starts again at 1.
            sameStamp = run > 0 && time == previousTime ? sameStamp + 1 : 1;
            scan.mostPerStamp = std::max(scan.mostPerStamp, sameStamp);
            ++run;
            ++scan.trigger;
        } else {
            if (run > 0)
                scan.bursts.push_back(run);
            run = 0;
            ++scan.periodic;
        }
        previousTime = time;
    }
    if (run > 0)
        scan.bursts.push_back(run);
    return scan;
}

} // namespace joltscope::gen::testing
