/*
 * Wraps a Butterworth low-pass cascade in an opaque filter handle that keeps one state per
 * channel, and finds each channel's peak frequency in the amplitude spectrum of a block.
 * CreateBlockFilter designs the sections once and builds one IirCascade per channel from them. The
 * free functions forward to that object; with an empty handle they copy the input or leave the
 * block as it is. A channel's cascade is primed at its first block and then carries its state
 * across calls until ResetBlockFilter.
 */
#include "core/analysis/block_filter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <optional>

#include "core/analysis/butterworth.h"
#include "core/analysis/fft_amplitudes.h"
#include "core/analysis/iir_cascade.h"

namespace joltscope {
namespace {

constexpr FilterType kBlockFilterType = FilterType::LowPass;
constexpr int kBlockFilterOrder = 4;
constexpr double kFirstCutoff = 400.0;
// Only band designs read the second cut-off; for this low-pass, DesignButterworth uses only the
// first.
constexpr double kSecondCutoff = 800.0;

} // namespace

class BlockFilter {
public:
    explicit BlockFilter(const std::vector<SecondOrderSection>& sections)
        : channels_{IirCascade(sections), IirCascade(sections), IirCascade(sections)} {}

    // Clearing the flags is enough, because Start primes each cascade again from the next first
    // value of that channel.
    void Reset() { started_.fill(false); }

    void Filter(Channel channel, std::span<const double, kBlockLength> input,
                std::span<double, kBlockLength> output) {
        Start(channel, input[0]).Process(input, output);
    }

    void FilterAll(InterleavedBlock block) {
        // Each interleaved place is one cascade lane, so the assertion ties the block layout to
        // the cascade's lane count.
        static_assert(kInterleavedStride == IirCascade::kLanes);
        // Each channel is primed from its own value of sample 0: block[0], block[1] and block[2]
        // in the interleaved layout.
        const std::array<IirCascade*, kChannelCount> cascades{&Start(Channel::X, block[0]),
                                                              &Start(Channel::Y, block[1]),
                                                              &Start(Channel::Z, block[2])};
        IirCascade::ProcessInterleaved(cascades, block);
    }

private:
    // The channel's cascade, set to the steady state for value when the channel starts.
    IirCascade& Start(Channel channel, double value) {
        const auto index = static_cast<std::size_t>(channel);
        // Priming to the steady state of the first value avoids the start-up swing that a zeroed
        // state would give on a block that does not begin at zero.
        if (!started_[index]) {
            channels_[index].ResetToSteadyState(value);
            started_[index] = true;
        }
        return channels_[index];
    }

    std::array<IirCascade, kChannelCount> channels_;
    std::array<bool, kChannelCount> started_{};
};

void BlockFilterRelease::operator()(BlockFilter* filter) const noexcept {
    delete filter;
}

FilterHandle CreateBlockFilter() {
    const auto sections = DesignButterworth(kBlockFilterType, kBlockFilterOrder, kBlockSampleRate,
                                            kFirstCutoff, kSecondCutoff);
    if (sections.empty())
        return nullptr;
    // With nothrow new, a failed allocation gives an empty handle, just as a failed design does.
    return FilterHandle(new (std::nothrow) BlockFilter(sections));
}

void ReleaseBlockFilter(FilterHandle& filter) {
    filter.reset();
}

void ResetBlockFilter(const FilterHandle& filter) {
    if (filter)
        filter->Reset();
}

void FilterBlockChannel(const FilterHandle& filter, Channel channel,
                        std::span<const double, kBlockLength> input,
                        std::span<double, kBlockLength> output) {
    // Without a filter object the output is a plain copy, so callers always get a filled output.
    if (filter)
        filter->Filter(channel, input, output);
    else
        std::copy(input.begin(), input.end(), output.begin());
}

void FilterBlock(const FilterHandle& filter, InterleavedBlock block) {
    // With an empty handle the block is left as it is, which matches the copy in
    // FilterBlockChannel.
    if (filter)
        filter->FilterAll(block);
}

std::size_t PeakBin(std::span<const double> amplitudes) {
    // At most kSearchedBins bins are searched, or fewer when the span is shorter.
    const std::size_t searched = std::min(amplitudes.size(), kSearchedBins);
    double best = amplitudes.empty() ? 0.0 : amplitudes[0];
    std::size_t peak = 0;
    // Amplitudes are compared by absolute value, and the strict comparison keeps the lowest bin on
    // a tie.
    for (std::size_t k = 0; k < searched; ++k) {
        const double amplitude = std::abs(amplitudes[k]);
        if (amplitude > best) {
            best = amplitude;
            peak = k;
        }
    }
    return peak;
}

PeakFrequencies ComputePeakFrequencies(std::span<const TriggerSample, kBlockLength> block) {
    // Both buffers live on the stack of each call, so calls share no working memory.
    std::array<double, kBlockLength> values;
    std::array<double, kBlockLength / 2> amplitudes;
    const auto peakOf = [&](int channel) {
        std::transform(
            block.begin(), block.end(), values.begin(),
            [channel](const TriggerSample& s) { return double(ChannelValue(s, channel)); });
        AmplitudeSpectrum(values, amplitudes);
        // The bin index is multiplied by the 6.25 Hz bin width; for example, bin 16 gives 100 Hz.
        return static_cast<float>(static_cast<double>(PeakBin(amplitudes)) * kBinWidth);
    };
    PeakFrequencies peaks;
    peaks.x = peakOf(0);
    peaks.y = peakOf(1);
    peaks.z = peakOf(2);
    return peaks;
}

} // namespace joltscope
