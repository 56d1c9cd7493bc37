// The entries of a decoded recording.
#pragma once

#include <cstdint>
#include <limits>

#include "core/recordings/time_of_day.h"

namespace joltscope {

// Index of an element of FileDesign::GetBursts().
using BurstIndex = std::uint32_t;
inline constexpr BurstIndex kNoBurst = std::numeric_limits<BurstIndex>::max();

// One sample or list entry. In the peak-frequency list x, y and z hold frequencies in Hz.
struct DataPoint {
    TimeOfDay time;
    float x = 0.0F; // g
    float y = 0.0F;
    float z = 0.0F;
    std::int8_t temperature = 0; // °C
    std::int8_t humidity = 0;    // %
    // Set only on the hour-list entry that stands for a trigger burst.
    BurstIndex burst = kNoBurst;

    bool HasBurst() const { return burst != kNoBurst; }
    bool operator==(const DataPoint&) const = default;
};
static_assert(sizeof(DataPoint) == 24, "hour lists hold many entries: keep DataPoint compact");

// One trigger sample as a burst keeps it: every sample of a burst carries the burst's time,
// so the time is kept once per burst.
struct TriggerSample {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
    std::int8_t temperature = 0;
    std::int8_t humidity = 0;

    bool operator==(const TriggerSample&) const = default;
};
static_assert(sizeof(TriggerSample) == 16, "a big recording holds millions of trigger samples");

// A burst sample as a list entry of its own.
inline DataPoint ToDataPoint(TimeOfDay time, const TriggerSample& sample) {
    return DataPoint{time,    sample.x, sample.y, sample.z, sample.temperature, sample.humidity,
                     kNoBurst};
}

} // namespace joltscope
