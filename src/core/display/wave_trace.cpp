#include "core/display/wave_trace.h"

#include "core/display/time_order.h"

namespace joltscope {

std::size_t WaveTrace::Bytes() const {
    std::size_t bytes = times_.Bytes();
    for (int channel = 0; channel < kChannels; ++channel) {
        bytes += values_[channel].capacity() * sizeof(float) + pyramids_[channel].Bytes();
    }
    return bytes;
}

void WaveTrace::FirstAtOrAfter(std::span<const std::uint64_t> times,
                               std::vector<std::size_t>& positions) const {
    positions.resize(times.size());
    for (std::size_t k = 0; k < times.size(); ++k) {
        positions[k] = times_.FirstAtOrAfter(times[k]);
    }
}

void WaveTraceBuilder::Reserve(std::size_t samples) {
    for (std::vector<float>& values : trace_.values_) {
        values.reserve(samples);
    }
}

void WaveTraceBuilder::Append(std::uint64_t milliseconds, float x, float y, float z) {
    trace_.times_.Append(milliseconds);
    trace_.values_[0].push_back(x);
    trace_.values_[1].push_back(y);
    trace_.values_[2].push_back(z);
}

namespace {

// The stretches that put the times in order, with the times laid out in that order. The list
// of every time lives only in here, while the stretches are found.
std::vector<Stretch> PutInTimeOrder(SampleTimes& times) {
    const std::vector<std::uint64_t> listed = times.ToVector();
    std::vector<Stretch> stretches = TimeOrderStretches(listed);
    SampleTimes ordered;
    for (const Stretch& stretch : stretches) {
        for (std::size_t i = stretch.begin; i < stretch.begin + stretch.count; ++i) {
            ordered.Append(listed[i]);
        }
    }
    times = std::move(ordered);
    return stretches;
}

} // namespace

WaveTrace WaveTraceBuilder::Build() && {
    WaveTrace trace = std::move(trace_);
    trace_ = WaveTrace();
    if (!trace.times_.Ascending()) {
        const std::vector<Stretch> stretches = PutInTimeOrder(trace.times_);
        for (std::vector<float>& values : trace.values_) {
            ApplyStretches(values, stretches);
        }
    }
    trace.times_.ShrinkToFit();
    for (int channel = 0; channel < WaveTrace::kChannels; ++channel) {
        trace.values_[channel].shrink_to_fit();
        trace.pyramids_[channel] = MinMaxPyramid(trace.values_[channel]);
    }
    return trace;
}

} // namespace joltscope
