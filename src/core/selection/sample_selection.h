// The samples a selection list shows, in list order, each kept as a 32-bit reference into the
// recording: a periodic entry of an hour list, or one sample of a trigger burst. A selection
// of every sample of a long recording so costs four bytes a row and no text; a row's values
// are looked up when it is shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/recordings/file_design.h"

namespace joltscope {

// One row of a selection list.
struct SelectedSample {
    TimeOfDay time;
    // Milliseconds after time for a burst sample listed by a time window; -1 when the time
    // is shown to the second.
    int millisecond = -1;
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
    std::int8_t temperature = 0;
    std::int8_t humidity = 0;
    bool trigger = false;

    bool operator==(const SelectedSample&) const = default;
};

class SampleSelection {
public:
    SampleSelection() = default;

    // Samples whose |X|, |Y| or |Z| reaches limit: periodic entries and burst samples in list
    // order; a burst entry itself is not tested, its samples are.
    static SampleSelection ByWarnValue(const FileDesign& recording, float limit);
    // Entries whose time lies from start to end, both included (time of day, no wrap at
    // midnight); a burst entry inside gives all its samples at 1 ms steps.
    static SampleSelection ByTime(const FileDesign& recording, TimeOfDay start, TimeOfDay end);

    std::size_t Count() const { return rows_.size(); }
    // Row index (from 0, below Count()); the recording must still be the one selected from.
    SelectedSample Row(std::size_t index) const;
    // Bytes held for the rows.
    std::size_t RowBytes() const { return rows_.capacity() * sizeof(Reference); }

private:
    using Reference = std::uint32_t;

    SampleSelection(const FileDesign& recording, bool burstMilliseconds);
    void AddEntry(std::size_t flatEntry);
    void AddBurstSample(std::size_t triggerSample);
    SelectedSample EntryRow(std::size_t flatEntry) const;
    SelectedSample BurstSampleRow(std::size_t triggerSample) const;

    const FileDesign* recording_ = nullptr;
    bool burstMilliseconds_ = false;
    std::vector<Reference> rows_;
    // Entries before each hour list, over all lists in order.
    std::vector<std::size_t> firstEntryOfGroup_;
};

} // namespace joltscope
