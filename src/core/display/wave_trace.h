// The acceleration waves of one recording as the all-waves chart draws them: every sample in
// time order, the times kept once for all channels and each channel as one float array, with a
// minimum-maximum pyramid per channel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/display/min_max_pyramid.h"
#include "core/display/sample_times.h"

namespace joltscope {

class WaveTrace {
public:
    static constexpr int kChannels = 3; // X, Y, Z

    std::size_t Size() const { return times_.Size(); }
    bool Empty() const { return times_.Empty(); }
    // Milliseconds on the chart (time of day and days passed), ascending.
    const SampleTimes& Times() const { return times_; }
    std::span<const float> Values(int channel) const { return values_[channel]; }
    const MinMaxPyramid& Pyramid(int channel) const { return pyramids_[channel]; }

    // The position of the first sample at or after `time` (Size() when there is none).
    std::size_t FirstAtOrAfter(std::uint64_t time) const { return times_.FirstAtOrAfter(time); }
    // The same for each of the `times`.
    void FirstAtOrAfter(std::span<const std::uint64_t> times,
                        std::vector<std::size_t>& positions) const;

    // Memory held, in bytes.
    std::size_t Bytes() const;

private:
    friend class WaveTraceBuilder;

    SampleTimes times_;
    std::array<std::vector<float>, kChannels> values_;
    std::array<MinMaxPyramid, kChannels> pyramids_;
};

// Collects samples in list order (off the UI thread if need be) and builds the trace.
class WaveTraceBuilder {
public:
    void Reserve(std::size_t samples);
    void Append(std::uint64_t milliseconds, float x, float y, float z);
    // Puts the samples in time order (a stable sort) and builds the pyramids.
    WaveTrace Build() &&;

private:
    WaveTrace trace_;
};

} // namespace joltscope
