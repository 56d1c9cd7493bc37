#include "core/display/recording_waves.h"

#include <algorithm>

#include "core/display/instant.h"
#include "core/recordings/data_rows.h"
#include "core/recordings/file_design.h"

namespace joltscope {

std::uint32_t MillisecondsOf(TimeOfDay time, int millisecond) {
    return MillisecondsOfDay(time.hour, time.minute, time.second, millisecond);
}

WaveTrace BuildWaveTrace(const FileDesign& recording) {
    WaveTraceBuilder builder;
    builder.Reserve(DataRows(recording).Count());
    for (const HourGroup& group : recording.GetHourGroups()) {
        for (const DataPoint& entry : group) {
            if (!entry.HasBurst()) {
                builder.Append(MillisecondsOf(entry.time), entry.x, entry.y, entry.z);
                continue;
            }
            const auto samples = recording.GetBurstSamples(entry.burst);
            const std::size_t drawn = std::min<std::size_t>(samples.size(), kMaxRowsPerBurst);
            const std::uint32_t second = MillisecondsOf(entry.time);
            for (std::size_t k = 0; k < drawn; ++k) {
                builder.Append(second + static_cast<std::uint32_t>(k), samples[k].x, samples[k].y,
                               samples[k].z);
            }
        }
    }
    return std::move(builder).Build();
}

SpectrumPoints SelectSpectrumPoints(std::span<const DataPoint> peakFrequencies) {
    SpectrumPoints points;
    float largestZ = -1.0F;
    for (const DataPoint& entry : peakFrequencies) {
        if (entry.x >= kSpectrumDrawingLimit || entry.y >= kSpectrumDrawingLimit ||
            entry.z >= kSpectrumDrawingLimit) {
            continue;
        }
        points.milliseconds.push_back(MillisecondsOf(entry.time));
        points.x.push_back(entry.x);
        points.y.push_back(entry.y);
        points.z.push_back(entry.z);
        largestZ = std::max(largestZ, entry.z);
    }
    points.valueRange = {-2.0, 2.0 * largestZ};
    return points;
}

} // namespace joltscope
