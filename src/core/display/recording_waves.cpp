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

struct TimedSample {
    std::uint64_t milliseconds = 0;
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
};

// Calls add(milliseconds, x, y, z) for each drawn sample of an entry, in order.
template <class Add>
void ForEachSample(const FileDesign& recording, const EntryAtSecond& at, Add add) {
    const DataPoint& entry = *at.entry;
    if (!entry.HasBurst()) {
        add(at.second, entry.x, entry.y, entry.z);
        return;
    }
    const auto samples = recording.GetBurstSamples(entry.burst);
    const std::size_t drawn = std::min<std::size_t>(samples.size(), kMaxRowsPerBurst);
    for (std::size_t k = 0; k < drawn; ++k) {
        add(at.second + k, samples[k].x, samples[k].y, samples[k].z);
    }
}

} // namespace

// The samples of an entry lie within its own second, so entries of different seconds never
// interleave: putting the few entries in order of their second puts their samples in time
// order, without sorting millions of samples, and the trace builder never needs a list of
// every time to order them. Counted in days, a recording's entries are in order already but
// for a clock set back, so the sort is skipped after one look. Entries that share a second
// have their samples merged by millisecond, equal times keeping list order.
WaveTrace BuildWaveTrace(const FileDesign& recording) {
    std::vector<EntryAtSecond> entries;
    std::size_t samples = 0;
    const EntryDays& days = recording.GetEntryDays();
    for (const HourGroup& group : recording.GetHourGroups()) {
        for (const DataPoint& entry : group) {
            entries.push_back({ChartMilliseconds(entry.time, days.DayAt(entries.size())), &entry});
            samples += entry.HasBurst() ? std::min(recording.GetBursts()[entry.burst].sampleCount,
                                                   kMaxRowsPerBurst)
                                        : 1;
        }
    }
    const auto earlier = [](const EntryAtSecond& a, const EntryAtSecond& b) {
        return a.second < b.second;
    };
    if (!std::is_sorted(entries.begin(), entries.end(), earlier)) {
        std::stable_sort(entries.begin(), entries.end(), earlier);
    }

    WaveTraceBuilder builder;
    builder.Reserve(samples);
    const auto append = [&builder](std::uint64_t milliseconds, float x, float y, float z) {
        builder.Append(milliseconds, x, y, z);
    };
    std::vector<TimedSample> sharedSecond;
    for (std::size_t first = 0; first < entries.size();) {
        std::size_t end = first + 1;
        while (end < entries.size() && entries[end].second == entries[first].second) {
            ++end;
        }
        if (end == first + 1) {
            ForEachSample(recording, entries[first], append);
        } else {
            // Each entry's samples are in order already: merge them in one entry at a time.
            sharedSecond.clear();
            for (std::size_t i = first; i < end; ++i) {
                const auto merged = static_cast<std::ptrdiff_t>(sharedSecond.size());
                ForEachSample(
                    recording, entries[i],
                    [&sharedSecond](std::uint64_t milliseconds, float x, float y, float z) {
                        sharedSecond.push_back({milliseconds, x, y, z});
                    });
                std::inplace_merge(sharedSecond.begin(), sharedSecond.begin() + merged,
                                   sharedSecond.end(),
                                   [](const TimedSample& a, const TimedSample& b) {
                                       return a.milliseconds < b.milliseconds;
                                   });
            }
            for (const TimedSample& sample : sharedSecond) {
                builder.Append(sample.milliseconds, sample.x, sample.y, sample.z);
            }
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
