#include "core/display/recording_waves.h"

#include <algorithm>

#include "core/display/instant.h"
#include "core/display/time_order.h"
#include "core/recordings/data_rows.h"
#include "core/recordings/file_design.h"

namespace joltscope {

std::uint32_t MillisecondsOf(TimeOfDay time, int millisecond) {
    return MillisecondsOfDay(time.hour, time.minute, time.second, millisecond);
}

std::uint64_t ChartMilliseconds(TimeOfDay time, std::uint32_t day, int millisecond) {
    constexpr std::uint64_t kMillisecondsPerClockDay = 86'400'000;
    return day * kMillisecondsPerClockDay + MillisecondsOf(time, millisecond);
}

// The first entry is not always the earliest, nor the last the latest: a burst is listed only
// when its block of trigger samples fills, after entries read later, even past midnight.
AxisRange RecordingTimeRange(const FileDesign& recording) {
    std::uint64_t earliest = ChartMilliseconds(recording.GetStartTime(), recording.GetStartDay());
    std::uint64_t latest = ChartMilliseconds(recording.GetEndTime(), recording.GetEndDay());
    const EntryDays& days = recording.GetEntryDays();
    std::size_t position = 0;
    for (const HourGroup& group : recording.GetHourGroups()) {
        for (const DataPoint& entry : group) {
            const std::uint64_t at = ChartMilliseconds(entry.time, days.DayAt(position++));
            earliest = std::min(earliest, at);
            latest = std::max(latest, at);
        }
    }
    return {InstantOfMilliseconds(earliest), InstantOfMilliseconds(latest + 999)};
}

namespace {

struct EntryAtSecond {
    std::uint64_t second = 0; // chart milliseconds at the entry's whole second
    const DataPoint* entry = nullptr;
};

std::span<const TriggerSample> DrawnBurstSamples(const FileDesign& recording,
                                                 const DataPoint& entry) {
    const auto samples = recording.GetBurstSamples(entry.burst);
    return samples.first(std::min<std::size_t>(samples.size(), kMaxRowsPerBurst));
}

void AppendEntry(const FileDesign& recording, const EntryAtSecond& at, WaveTraceBuilder& builder) {
    const DataPoint& entry = *at.entry;
    if (entry.HasBurst()) {
        builder.AppendSamples(at.second, DrawnBurstSamples(recording, entry));
    } else {
        builder.Append(at.second, entry.x, entry.y, entry.z);
    }
}

// The samples of one entry still to be laid out: one millisecond apart from `next` on.
struct EntryCursor {
    std::uint64_t next = 0;
    std::size_t taken = 0;
    std::size_t count = 0;
    const DataPoint* entry = nullptr;
    std::span<const TriggerSample> burst;
};

// Entries that share a second: their samples merged by millisecond, equal times in list order.
// The entry whose next sample comes first gives every sample before the next one of the
// others, so a burst and a periodic sample of its second take three pieces, not a thousand.
void AppendSharedSecond(const FileDesign& recording, std::span<const EntryAtSecond> entries,
                        std::vector<EntryCursor>& cursors, WaveTraceBuilder& builder) {
    cursors.clear();
    for (const EntryAtSecond& at : entries) {
        const auto burst = at.entry->HasBurst() ? DrawnBurstSamples(recording, *at.entry)
                                                : std::span<const TriggerSample>();
        cursors.push_back({at.second, 0, at.entry->HasBurst() ? burst.size() : 1, at.entry, burst});
    }
    for (;;) {
        // The first of the earliest, in list order.
        EntryCursor* front = nullptr;
        for (EntryCursor& cursor : cursors) {
            if (cursor.taken < cursor.count && (front == nullptr || cursor.next < front->next)) {
                front = &cursor;
            }
        }
        if (front == nullptr) {
            return;
        }
        // Up to the next sample of another entry; an entry later in the list goes after this
        // one's samples of the same time.
        std::uint64_t end = front->next + (front->count - front->taken);
        for (const EntryCursor& other : cursors) {
            if (&other != front && other.taken < other.count) {
                end = std::min(end, &other < front ? other.next : other.next + 1);
            }
        }
        const auto taken = static_cast<std::size_t>(end - front->next);
        if (front->entry->HasBurst()) {
            builder.AppendSamples(front->next, front->burst.subspan(front->taken, taken));
        } else {
            builder.Append(front->next, front->entry->x, front->entry->y, front->entry->z);
        }
        front->taken += taken;
        front->next = end;
    }
}

} // namespace

// The samples of an entry lie within its own second, so entries of different seconds never
// interleave: putting the few entries in order of their second puts their samples in time
// order, without sorting millions of samples. Counted in days, a recording's entries are
// nearly in order (a burst closes after the seconds it took), so one pass orders them. Burst
// samples are read in place, from the recording.
WaveTrace BuildWaveTrace(const FileDesign& recording) {
    std::vector<EntryAtSecond> entries;
    const EntryDays& days = recording.GetEntryDays();
    for (const HourGroup& group : recording.GetHourGroups()) {
        for (const DataPoint& entry : group) {
            entries.push_back({ChartMilliseconds(entry.time, days.DayAt(entries.size())), &entry});
        }
    }
    SortNearlyInOrder(
        entries.begin(), entries.end(),
        [](const EntryAtSecond& a, const EntryAtSecond& b) { return a.second < b.second; });

    WaveTraceBuilder builder(recording.GetTriggerSamples());
    std::vector<EntryCursor> sharedSecond;
    for (std::size_t first = 0; first < entries.size();) {
        std::size_t end = first + 1;
        while (end < entries.size() && entries[end].second == entries[first].second) {
            ++end;
        }
        if (end == first + 1) {
            AppendEntry(recording, entries[first], builder);
        } else {
            AppendSharedSecond(recording, std::span(entries).subspan(first, end - first),
                               sharedSecond, builder);
        }
        first = end;
    }
    return std::move(builder).Build();
}

SpectrumPoints SelectSpectrumPoints(std::span<const DataPoint> peakFrequencies,
                                    const EntryDays& days) {
    // Room for every entry up front: pages never written cost nothing, and the lists are
    // never copied to grow.
    SpectrumPoints points;
    for (auto* values : {&points.x, &points.y, &points.z}) {
        values->reserve(peakFrequencies.size());
    }
    points.milliseconds.reserve(peakFrequencies.size());
    float largest = -1.0F;
    for (std::size_t i = 0; i < peakFrequencies.size(); ++i) {
        const DataPoint& entry = peakFrequencies[i];
        if (entry.x >= kSpectrumDrawingLimit || entry.y >= kSpectrumDrawingLimit ||
            entry.z >= kSpectrumDrawingLimit) {
            continue;
        }
        points.milliseconds.push_back(ChartMilliseconds(entry.time, days.DayAt(i)));
        points.x.push_back(entry.x);
        points.y.push_back(entry.y);
        points.z.push_back(entry.z);
        largest = std::max({largest, entry.x, entry.y, entry.z});
    }
    points.valueRange = {-2.0, 2.0 * largest};
    return points;
}

} // namespace joltscope
