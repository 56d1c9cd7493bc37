// The acceleration waves of one recording as the all-waves chart draws them: every sample in
// time order, each time kept once as milliseconds of the day and each channel as one float
// array, with a minimum-maximum pyramid per channel.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/display/min_max_pyramid.h"

namespace joltscope {

class WaveTrace {
public:
    static constexpr int kChannels = 3; // X, Y, Z

    std::size_t Size() const { return times_.size(); }
    bool Empty() const { return times_.empty(); }
    // Milliseconds of the day, ascending.
    std::span<const std::uint32_t> Times() const { return times_; }
    std::span<const float> Values(int channel) const { return values_[channel]; }
    const MinMaxPyramid& Pyramid(int channel) const { return pyramids_[channel]; }

    // The first position in [begin, end) whose time is not `before`, or end. `before` must
    // hold for a leading part of the times and for none after it.
    template <class Before>
    std::size_t PartitionPoint(std::size_t begin, std::size_t end, Before before) const;

    // Memory held, in bytes.
    std::size_t Bytes() const;

private:
    friend class WaveTraceBuilder;

    std::vector<std::uint32_t> times_;
    std::array<std::vector<float>, kChannels> values_;
    std::array<MinMaxPyramid, kChannels> pyramids_;
    // Every kIndexStride-th time: a search narrows down on this small array, which stays in
    // the cache, before it touches the long one.
    static constexpr std::size_t kIndexStride = MinMaxPyramid::kBaseBlock;
    std::vector<std::uint32_t> indexTimes_;
};

// Collects samples in list order (off the UI thread if need be) and builds the trace.
class WaveTraceBuilder {
public:
    void Reserve(std::size_t samples);
    void Append(std::uint32_t millisecondsOfDay, float x, float y, float z);
    // Puts the samples in time order (a stable sort) and builds the pyramids.
    WaveTrace Build() &&;

private:
    WaveTrace trace_;
};

template <class Before>
std::size_t WaveTrace::PartitionPoint(std::size_t begin, std::size_t end, Before before) const {
    if (begin >= end) {
        return end;
    }
    // Indexed times at positions k * stride within [begin, end).
    const std::size_t firstIndexed = (begin + kIndexStride - 1) / kIndexStride;
    const std::size_t endIndexed = std::max(firstIndexed, (end + kIndexStride - 1) / kIndexStride);
    const auto found = std::partition_point(indexTimes_.begin() + firstIndexed,
                                            indexTimes_.begin() + endIndexed, before);
    const auto k = static_cast<std::size_t>(found - indexTimes_.begin());
    // The answer lies after the last indexed time that is `before` and at or before the first
    // that is not.
    const std::size_t low = k == firstIndexed ? begin : (k - 1) * kIndexStride + 1;
    const std::size_t high = k == endIndexed ? end : std::min(end, k * kIndexStride);
    return static_cast<std::size_t>(
        std::partition_point(times_.begin() + low, times_.begin() + high, before) - times_.begin());
}

} // namespace joltscope
