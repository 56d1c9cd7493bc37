/*
 * Builds selections as lists of 32-bit references and turns each reference back into a row only
 * when asked. ByWarnValue and ByTime walk the hour lists through ForEachEntry. A periodic entry is
 * added by its flat index, and a burst sample by its trigger-sample index with the top bit set.
 * Row splits a reference by that bit. EntryRow then finds the hour list by binary search over
 * firstEntryOfGroup_, and BurstSampleRow finds the owning burst by binary search over the bursts'
 * first samples. The selection keeps only a pointer to the recording, so the recording must
 * outlive it unchanged.
 */
#include "core/selection/sample_selection.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace joltscope {
namespace {

// The top bit tells a burst sample (index into the trigger samples) from a periodic entry
// (index over all hour-list entries). A recording file of at most 4 GB holds fewer records.
constexpr std::uint32_t kBurstSampleBit = 0x8000'0000U;

// A sample reaches the limit when any one channel's magnitude is at least limit: with limit 2, x =
// -2.0 reaches, while 1.99 on every channel does not.
bool Reaches(float x, float y, float z, float limit) {
    return std::fabs(x) >= limit || std::fabs(y) >= limit || std::fabs(z) >= limit;
}

// Walks every hour-list entry in order with its index over all lists.
template <class Visit> void ForEachEntry(const FileDesign& recording, Visit visit) {
    // flat keeps counting across list boundaries, so lists of 3 and 2 entries give indices 0 to 2
    // and 3 to 4; EntryRow undoes this mapping.
    std::size_t flat = 0;
    for (const HourGroup& group : recording.GetHourGroups()) {
        for (const DataPoint& entry : group)
            visit(entry, flat++);
    }
}

} // namespace

SampleSelection::SampleSelection(const FileDesign& recording, bool burstMilliseconds)
    : recording_(&recording)
    , burstMilliseconds_(burstMilliseconds) {
    std::size_t entries = 0;
    firstEntryOfGroup_.reserve(recording.GetHourGroups().size());
    for (const HourGroup& group : recording.GetHourGroups()) {
        // Each list's first flat index is the running total before it, so lists of sizes 3, 0 and
        // 2 give 0, 3 and 3.
        firstEntryOfGroup_.push_back(entries);
        entries += group.size();
    }
    // A count reaching 2^31 would collide with the burst bit, so construction throws rather than
    // build references that Row would misread.
    if (entries >= kBurstSampleBit || recording.GetTriggerSamples().size() >= kBurstSampleBit)
        throw std::length_error("recording too large for a selection");
}

void SampleSelection::AddEntry(std::size_t flatEntry) {
    // The narrowing cast cannot lose bits because the constructor has bounded every flat index
    // below the burst bit.
    rows_.push_back(static_cast<Reference>(flatEntry));
}

void SampleSelection::AddBurstSample(std::size_t triggerSample) {
    rows_.push_back(static_cast<Reference>(triggerSample) | kBurstSampleBit);
}

SampleSelection SampleSelection::ByWarnValue(const FileDesign& recording, float limit) {
    // false: rows chosen by warning value show burst times to the second, so BurstSampleRow gives
    // -1 milliseconds.
    SampleSelection selection(recording, false);
    const auto samples = recording.GetTriggerSamples();
    ForEachEntry(recording, [&](const DataPoint& entry, std::size_t flat) {
        if (!entry.HasBurst()) {
            if (Reaches(entry.x, entry.y, entry.z, limit))
                selection.AddEntry(flat);
            return;
        }
        // entry.burst indexes GetBursts, and the burst's samples are the contiguous trigger
        // samples from firstSample up to firstSample + sampleCount.
        const Burst& burst = recording.GetBursts()[entry.burst];
        const std::size_t end = burst.firstSample + burst.sampleCount;
        for (std::size_t i = burst.firstSample; i < end; ++i) {
            if (Reaches(samples[i].x, samples[i].y, samples[i].z, limit))
                selection.AddBurstSample(i);
        }
    });
    // The number of matches is not known beforehand, so the spare capacity left by push_back is
    // handed back; RowBytes reports capacity, not size.
    selection.rows_.shrink_to_fit();
    return selection;
}

SampleSelection SampleSelection::ByTime(const FileDesign& recording, TimeOfDay start,
                                        TimeOfDay end) {
    // true: burst samples listed by time carry their offset within the burst as milliseconds.
    SampleSelection selection(recording, true);
    const auto inside = [&](const DataPoint& entry) {
        // Both ends are inclusive, so an entry stamped exactly start or exactly end is inside.
        return TimeOfDayDiff(entry.time, start) >= 0 && TimeOfDayDiff(entry.time, end) <= 0;
    };
    const auto rowsOf = [&](const DataPoint& entry) -> std::size_t {
        return entry.HasBurst() ? recording.GetBursts()[entry.burst].sampleCount : 1;
    };
    // Counted first, so the rows take no more room than they need.
    std::size_t count = 0;
    ForEachEntry(recording, [&](const DataPoint& entry, std::size_t) {
        if (inside(entry))
            count += rowsOf(entry);
    });
    // The first pass counted exactly the rows the second pass adds, so no reallocation happens
    // during the second pass.
    selection.rows_.reserve(count);
    ForEachEntry(recording, [&](const DataPoint& entry, std::size_t flat) {
        if (!inside(entry))
            return;
        if (!entry.HasBurst()) {
            selection.AddEntry(flat);
            return;
        }
        const Burst& burst = recording.GetBursts()[entry.burst];
        for (std::size_t i = burst.firstSample; i < burst.firstSample + burst.sampleCount; ++i)
            selection.AddBurstSample(i);
    });
    return selection;
}

SelectedSample SampleSelection::Row(std::size_t index) const {
    // at throws std::out_of_range for an index at or past Count().
    const Reference reference = rows_.at(index);
    if ((reference & kBurstSampleBit) != 0)
        return BurstSampleRow(reference & ~kBurstSampleBit);
    return EntryRow(reference);
}

SelectedSample SampleSelection::EntryRow(std::size_t flatEntry) const {
    // upper_bound finds the first list starting after flatEntry, and the list before it holds the
    // entry. With starts 0, 3, 3 and entry 3, after is end and the group is 2, which skips the
    // empty list.
    const auto after =
        std::upper_bound(firstEntryOfGroup_.begin(), firstEntryOfGroup_.end(), flatEntry);
    const auto group =
        static_cast<std::size_t>(std::distance(firstEntryOfGroup_.begin(), after) - 1);
    const DataPoint& entry =
        recording_->GetHourGroups()[group][flatEntry - firstEntryOfGroup_[group]];
    return {entry.time, -1, entry.x, entry.y, entry.z, entry.temperature, entry.humidity, false};
}

SelectedSample SampleSelection::BurstSampleRow(std::size_t triggerSample) const {
    const std::vector<Burst>& bursts = recording_->GetBursts();
    // The comparator finds the first burst starting after the sample, and the burst before it owns
    // the sample. This relies on the bursts being in firstSample order and on the sample lying
    // inside some burst.
    const auto after = std::upper_bound(
        bursts.begin(), bursts.end(), triggerSample,
        [](std::size_t sample, const Burst& burst) { return sample < burst.firstSample; });
    const Burst& burst = *std::prev(after);
    const TriggerSample& s = recording_->GetTriggerSamples()[triggerSample];
    // The offset is counted within the burst, so sample firstSample + 5 shows as millisecond 5.
    const int millisecond =
        burstMilliseconds_ ? static_cast<int>(triggerSample - burst.firstSample) : -1;
    // The row takes the burst's time and is marked as a trigger row.
    return {burst.time, millisecond, s.x, s.y, s.z, s.temperature, s.humidity, true};
}

} // namespace joltscope
