// The course of a generated recording, decided before any sample is made: how long it runs,
// when it starts and where its shock bursts fall.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gen/recording_options.h"

namespace joltscope::gen {

// An exact shock's burst: leadSamples at rest, the half sine over pulseSamples, then rest.
struct ExactPulse {
    double heightG = 0;
    int axis = 2;
    std::uint32_t leadSamples = 0;
    std::uint32_t pulseSamples = 1;
};

// One shock event: a burst of trigger samples at 3200 per second. Its samples carry the
// second they were taken in, so a burst of 4800 samples spans two or three time stamps.
struct Shock {
    std::uint32_t startSecond = 0; // seconds from the start of the recording
    std::uint32_t startSample = 0; // position of the first sample within that second, 1..3199
    std::uint32_t samples = 0;
    std::uint64_t shapeSeed = 0; // draws the impact, ringing and vibration of this shock
    // The half sine of an exact shock instead of a drawn shape.
    std::optional<ExactPulse> exact{};

    // Second (from the start of the recording) of the burst's last sample.
    std::uint32_t LastSecond() const {
        return startSecond + (startSample + samples - 1) / kTriggerRate;
    }
};

// Periodic samples fall on every second that is a multiple of the interval, except while
// a burst runs: the periodic sample of a burst's first second comes before the burst, the
// seconds after it until the burst ends have none.
struct RecordingPlan {
    std::uint32_t startSecondOfDay = 0;
    std::uint32_t durationSeconds = 0; // periodic samples are due in [0, durationSeconds)
    std::uint32_t intervalSeconds = 1;
    std::vector<Shock> shocks; // in time order; each ends before the next one's start second
    bool quiet = false;        // no road or sensor noise

    std::uint64_t PeriodicSamples() const;
    std::uint64_t TriggerSamples() const;
    std::uint64_t Records() const { return PeriodicSamples() + TriggerSamples(); }
};

// Seconds in [from, to) that are multiples of interval.
std::uint64_t CountPeriodicSeconds(std::uint64_t from, std::uint64_t to, std::uint32_t interval);

struct PlanResult {
    std::optional<RecordingPlan> plan;
    std::string error; // why the options cannot be met, when plan is empty
};

PlanResult PlanRecording(const RecordingOptions& options);

} // namespace joltscope::gen
