#include "core/display/wave_trace.h"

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
    const std::vector<std::uint32_t> order = StableTimeOrder(trace.times_);
    if (!order.empty()) {
        ApplyOrder(trace.times_, order);
        for (std::vector<float>& values : trace.values_) {
            ApplyOrder(values, order);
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
