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
// so the time is kept once per burst. Packed without the two bytes of padding that would
// follow the humidity: a 200 MB recording holds some 16 million of them.
struct [[gnu::packed]] TriggerSample {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
    std::int8_t temperature = 0;
    std::int8_t humidity = 0;

    bool operator==(const TriggerSample&) const = default;
};
static_assert(sizeof(TriggerSample) == 14, "a big recording holds millions of trigger samples");

// Channel 0, 1 or 2 (X, Y, Z) of a sample. The members of a packed sample are read by name:
// through a pointer to member, a float would be read at an address taken to be aligned.
inline float ChannelValue(const TriggerSample& sample, int channel) {
    return channel == 0 ? sample.x : channel == 1 ? sample.y : sample.z;
}

// A burst sample as a list entry of its own.
inline DataPoint ToDataPoint(TimeOfDay time, const TriggerSample& sample) {
    return DataPoint{time,    sample.x, sample.y, sample.z, sample.temperature, sample.humidity,
                     kNoBurst};
}

} // namespace joltscope
