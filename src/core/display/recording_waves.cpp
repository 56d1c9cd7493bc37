#include "core/display/recording_waves.h"

#include <algorithm>

#include "core/display/instant.h"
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

namespace {

struct EntryAtSecond {
    std::uint64_t second = 0; // chart milliseconds at the entry's whole second
    const DataPoint* entry = nullptr;
};

// A drawn sample of an entry: a periodic entry itself, or one sample of a burst.
struct SampleOfEntry {
    std::uint64_t milliseconds = 0;
    const DataPoint* periodic = nullptr;
    const TriggerSample* burstSample = nullptr;
};

std::span<const TriggerSample> DrawnBurstSamples(const FileDesign& recording,
                                                 const DataPoint& entry) {
    const auto samples = recording.GetBurstSamples(entry.burst);
    return samples.first(std::min<std::size_t>(samples.size(), kMaxRowsPerBurst));
}

void AppendEntry(const FileDesign& recording, const EntryAtSecond& at,
                 WaveTraceBuilder& builder) {
    const DataPoint& entry = *at.entry;
    if (entry.HasBurst()) {
        builder.AppendSamples(at.second, DrawnBurstSamples(recording, entry));
    } else {
        builder.Append(at.second, entry.x, entry.y, entry.z);
    }
}

// Entries that share a second: their samples merged by millisecond, equal times in list order.
void AppendSharedSecond(const FileDesign& recording, std::span<const EntryAtSecond> entries,
                        std::vector<SampleOfEntry>& samples, WaveTraceBuilder& builder) {
    samples.clear();
    for (const EntryAtSecond& at : entries) {
        if (!at.entry->HasBurst()) {
            samples.push_back({at.second, at.entry, nullptr});
            continue;
        }
        const auto burst = DrawnBurstSamples(recording, *at.entry);
        for (std::size_t k = 0; k < burst.size(); ++k) {
            samples.push_back({at.second + k, nullptr, &burst[k]});
        }
    }
    std::stable_sort(samples.begin(), samples.end(),
                     [](const SampleOfEntry& a, const SampleOfEntry& b) {
                         return a.milliseconds < b.milliseconds;
                     });
    for (const SampleOfEntry& sample : samples) {
        if (sample.periodic != nullptr) {
            builder.Append(sample.milliseconds, sample.periodic->x, sample.periodic->y,
                           sample.periodic->z);
        } else {
            builder.AppendSamples(sample.milliseconds, {sample.burstSample, 1});
        }
    }
}

} // namespace

// The samples of an entry lie within its own second, so entries of different seconds never
// interleave: putting the few entries in order of their second puts their samples in time
// order, without sorting millions of samples. Counted in days, a recording's entries are in
// order already but for a clock set back, so the sort is skipped after one look. Burst
// samples are read in place, from the recording.
WaveTrace BuildWaveTrace(const FileDesign& recording) {
    std::vector<EntryAtSecond> entries;
    const EntryDays& days = recording.GetEntryDays();
    for (const HourGroup& group : recording.GetHourGroups()) {
        for (const DataPoint& entry : group) {
            entries.push_back({ChartMilliseconds(entry.time, days.DayAt(entries.size())), &entry});
        }
    }
    const auto earlier = [](const EntryAtSecond& a, const EntryAtSecond& b) {
        return a.second < b.second;
    };
    if (!std::is_sorted(entries.begin(), entries.end(), earlier)) {
        std::stable_sort(entries.begin(), entries.end(), earlier);
    }

    WaveTraceBuilder builder;
    std::vector<SampleOfEntry> sharedSecond;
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
    SpectrumPoints points;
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
