// One shock of a recording: a burst together with the bursts that continue it, and the
// figures that tell what the shock did to the goods.
#pragma once

#include <cstdint>

#include "core/recordings/data_point.h"
#include "core/recordings/time_of_day.h"

namespace joltscope {

struct AxisValues {
    double x = 0, y = 0, z = 0;

    bool operator==(const AxisValues&) const = default;
};

inline constexpr double kStandardGravity = 9.80665;  // m/s² per g
inline constexpr double kTriggerSampleRate = 3200.0; // trigger samples per second

struct ShockEvent {
    BurstIndex firstBurst = 0;    // first burst of the event
    std::uint32_t burstCount = 0; // the burst and the bursts that continue it
    TimeOfDay startTime;          // the first burst's time
    std::uint32_t startDay = 0;   // midnights passed since the recording's first day
    // Offset of the first sample within startTime's second, in ms. The recorder stamps
    // samples to the second, and an event starts with the first sample of its second.
    double startMillisecond = 0;
    double durationMs = 0; // sampleCount / 3200 s
    std::uint32_t sampleCount = 0;
    AxisValues peak;                // signed value of the largest magnitude, g
    double peakResultant = 0;       // largest sqrt(x² + y² + z²), g
    AxisValues restingLevel;        // g, subtracted before integrating
    AxisValues deltaV;              // m/s
    double deltaVResultant = 0;     // m/s, length of the deltaV vector
    double dominantFrequencyHz = 0; // 0 when no block of 512 samples lies inside the event
    bool clipped = false;           // a sample at ±16 g: the true peak was higher

    bool operator==(const ShockEvent&) const = default;
};

} // namespace joltscope
