/*
 * Maps 0-based list rows to hour-list entries and burst samples. The constructor builds two
 * ascending prefix tables: rows before each entry, and the flat index of each list's first entry.
 * Locate searches both tables to turn a row number into a list, an entry and a sample offset. Rows
 * then walks forward from there.
 */
#include "core/recordings/data_rows.h"

#include <algorithm>
#include <iterator>

#include "core/recordings/file_design.h"

namespace joltscope {

DataRows::DataRows(const FileDesign& recording)
    : recording_(&recording) {
    const std::vector<HourGroup>& groups = recording.GetHourGroups();
    firstEntryOfGroup_.reserve(groups.size());
    std::size_t entries = 0;
    // Lists [A, a burst B of 3 samples] and [C] give firstEntryOfGroup_ {0, 2}, rowsBeforeEntry_
    // {0, 1, 4} and a count of 5.
    for (const HourGroup& group : groups) {
        firstEntryOfGroup_.push_back(entries);
        entries += group.size();
    }
    rowsBeforeEntry_.reserve(entries);
    for (const HourGroup& group : groups) {
        for (const DataPoint& entry : group) {
            rowsBeforeEntry_.push_back(count_);
            count_ += RowsOf(entry);
        }
    }
}

std::uint32_t DataRows::RowsOf(const DataPoint& entry) const {
    if (!entry.HasBurst()) {
        return 1;
    }
    // A burst of no samples gives no rows.
    return std::min(recording_->GetBursts()[entry.burst].sampleCount, kMaxRowsPerBurst);
}

DataRows::EntryPosition DataRows::Locate(std::uint64_t row, std::uint32_t& sampleInEntry) const {
    // The last entry with no more than `row` rows before it; entries of no rows (empty bursts)
    // share their count with the next entry and are passed over.
    const auto after = std::upper_bound(rowsBeforeEntry_.begin(), rowsBeforeEntry_.end(), row);
    // With the tables above, row 3 stops at index 2 (value 4), giving flat entry 1 (burst B) and
    // sample 2; then {0, 2} gives list 0, entry 1.
    const auto flat = static_cast<std::size_t>(std::distance(rowsBeforeEntry_.begin(), after) - 1);
    sampleInEntry = static_cast<std::uint32_t>(row - rowsBeforeEntry_[flat]);
    // Empty lists repeat a start index, and upper_bound passes to the last list with that start.
    const auto groupAfter =
        std::upper_bound(firstEntryOfGroup_.begin(), firstEntryOfGroup_.end(), flat);
    const auto group =
        static_cast<std::size_t>(std::distance(firstEntryOfGroup_.begin(), groupAfter) - 1);
    return {group, flat - firstEntryOfGroup_[group]};
}

std::vector<DataPoint> DataRows::Rows(std::uint64_t first, std::uint64_t count) const {
    std::vector<DataPoint> rows;
    if (first >= count_ || count == 0) {
        return rows;
    }
    count = std::min(count, count_ - first);
    rows.reserve(count);

    const std::vector<HourGroup>& groups = recording_->GetHourGroups();
    std::uint32_t sample = 0;
    EntryPosition at = Locate(first, sample);
    while (rows.size() < count) {
        const HourGroup& group = groups[at.group];
        // Passes over the end of a list, empty lists included; count was clipped to the rows left,
        // so the walk never runs past the last list.
        if (at.entry == group.size()) {
            ++at.group;
            at.entry = 0;
            continue;
        }
        const DataPoint& entry = group[at.entry];
        if (!entry.HasBurst()) {
            rows.push_back(entry);
        } else {
            const auto samples = recording_->GetBurstSamples(entry.burst);
            const std::uint32_t end = RowsOf(entry);
            for (; sample < end && rows.size() < count; ++sample) {
                rows.push_back(ToDataPoint(entry.time, samples[sample]));
            }
        }
        // Only the first entry may start part way into a burst.
        sample = 0;
        ++at.entry;
    }
    return rows;
}

} // namespace joltscope
