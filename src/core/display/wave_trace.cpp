#include "core/display/wave_trace.h"

#include <algorithm>

#include "core/display/time_order.h"

namespace joltscope {

std::size_t WaveTrace::Bytes() const {
    std::size_t bytes =
        times_.capacity() * sizeof(std::uint32_t) + indexTimes_.capacity() * sizeof(std::uint32_t);
    for (int channel = 0; channel < kChannels; ++channel) {
        bytes += values_[channel].capacity() * sizeof(float) + pyramids_[channel].Bytes();
    }
    return bytes;
}

std::size_t WaveTrace::FirstAtOrAfter(std::uint64_t time) const {
    const auto entry = std::lower_bound(indexTimes_.begin(), indexTimes_.end(), time);
    return FirstNearEntry(static_cast<std::size_t>(entry - indexTimes_.begin()), time);
}

void WaveTrace::FirstAtOrAfter(std::span<const std::uint64_t> times,
                               std::vector<std::size_t>& positions) const {
    positions.resize(times.size());
    std::size_t entry = 0;
    for (std::size_t k = 0; k < times.size(); ++k) {
        // Gallop from the previous entry to bracket the first entry at or after the time.
        std::size_t low = entry;
        std::size_t step = 1;
        std::size_t high = entry;
        while (high < indexTimes_.size() && indexTimes_[high] < times[k]) {
            low = high + 1;
            high = entry + step;
            step *= 2;
        }
        high = std::min(high, indexTimes_.size());
        entry = static_cast<std::size_t>(
            std::lower_bound(indexTimes_.begin() + low, indexTimes_.begin() + high, times[k]) -
            indexTimes_.begin());
        positions[k] = FirstNearEntry(entry, times[k]);
    }
}

std::size_t WaveTrace::FirstNearEntry(std::size_t entry, std::uint64_t time) const {
    // Entry e indexes position e * stride; the answer lies after the entry before `entry`
    // and at or before `entry` itself.
    const std::size_t low = entry == 0 ? 0 : (entry - 1) * kIndexStride + 1;
    const std::size_t high = std::min(times_.size(), entry * kIndexStride);
    return static_cast<std::size_t>(
        std::lower_bound(times_.begin() + low, times_.begin() + high, time) - times_.begin());
}

void WaveTraceBuilder::Reserve(std::size_t samples) {
    trace_.times_.reserve(samples);
    for (std::vector<float>& values : trace_.values_) {
        values.reserve(samples);
    }
}

void WaveTraceBuilder::Append(std::uint32_t millisecondsOfDay, float x, float y, float z) {
    trace_.times_.push_back(millisecondsOfDay);
    trace_.values_[0].push_back(x);
    trace_.values_[1].push_back(y);
    trace_.values_[2].push_back(z);
}

WaveTrace WaveTraceBuilder::Build() && {
    WaveTrace trace = std::move(trace_);
    trace_ = WaveTrace();
    const std::vector<Stretch> stretches = TimeOrderStretches(trace.times_);
    if (!stretches.empty()) {
        ApplyStretches(trace.times_, stretches);
        for (std::vector<float>& values : trace.values_) {
            ApplyStretches(values, stretches);
        }
    }
    for (int channel = 0; channel < WaveTrace::kChannels; ++channel) {
        trace.values_[channel].shrink_to_fit();
        trace.pyramids_[channel] = MinMaxPyramid(trace.values_[channel]);
    }
    trace.times_.shrink_to_fit();
    for (std::size_t i = 0; i < trace.times_.size(); i += WaveTrace::kIndexStride) {
        trace.indexTimes_.push_back(trace.times_[i]);
    }
    return trace;
}

} // namespace joltscope
