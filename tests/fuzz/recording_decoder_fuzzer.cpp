// Arbitrary bytes as a recording file: opening never crashes, and what it hands back holds
// together — every burst lies inside the trigger samples, every burst entry of the hour lists
// names a burst, the charts' time range holds every entry — and a failed open says why and
// keeps nothing.
#include <cstddef>
#include <cstdint>

#include "core/display/instant.h"
#include "core/display/recording_waves.h"
#include "core/recordings/file_design.h"
#include "fuzz_check.h"
#include "ram_file.h"

namespace {

void CheckOpened(const joltscope::FileDesign& design, std::uint64_t size) {
    FUZZ_CHECK(design.GetFileSize() == size);
    const auto triggers = design.GetTriggerSamples();
    const auto& bursts = design.GetBursts();
    for (const joltscope::Burst& burst : bursts) {
        FUZZ_CHECK(burst.sampleCount >= 1);
        FUZZ_CHECK(std::uint64_t{burst.firstSample} + burst.sampleCount <= triggers.size());
    }
    for (joltscope::BurstIndex index = 0; index < bursts.size(); ++index)
        FUZZ_CHECK(design.GetBurstSamples(index).size() == bursts[index].sampleCount);
    std::size_t entries = 0;
    for (const joltscope::HourGroup& group : design.GetHourGroups()) {
        for (const joltscope::DataPoint& point : group)
            FUZZ_CHECK(!point.HasBurst() || point.burst < bursts.size());
        entries += group.size();
    }
    // Trigger samples short of a full block are dropped, so a recording may open with no entry.
    if (entries > 0)
        FUZZ_CHECK(design.GetEntryDays().DayAt(entries - 1) == design.GetEndDay());
    // The charts' time range holds every entry, in order.
    const joltscope::AxisRange range = joltscope::RecordingTimeRange(design);
    FUZZ_CHECK(range.lower < range.upper);
    std::size_t position = 0;
    for (const joltscope::HourGroup& group : design.GetHourGroups()) {
        for (const joltscope::DataPoint& point : group) {
            const double at = joltscope::InstantOfMilliseconds(
                joltscope::ChartMilliseconds(point.time, design.GetEntryDays().DayAt(position++)));
            FUZZ_CHECK(at >= range.lower && at < range.upper);
        }
    }
}

void CheckFailed(const joltscope::FileDesign& design) {
    FUZZ_CHECK(design.LastError().rule != joltscope::OpenRule::None);
    FUZZ_CHECK(!design.LastError().describe().empty());
    FUZZ_CHECK(design.GetHourGroups().empty());
    FUZZ_CHECK(design.GetBursts().empty());
    FUZZ_CHECK(design.GetTriggerSamples().empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const joltscope::fuzz::RamFile file("recording.BIN");
    // One instance for all inputs, as the program reuses its own: each open must start afresh.
    static joltscope::FileDesign design;
    file.Write(data, size);
    if (design.OpenFile(file.Path()))
        CheckOpened(design, size);
    else
        CheckFailed(design);
    return 0;
}
