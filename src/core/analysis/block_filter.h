// The block filter and the peak frequencies of blocks of 512 trigger samples.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "core/recordings/data_point.h"

namespace joltscope {

inline constexpr std::size_t kBlockLength = 512;
inline constexpr double kBlockSampleRate = 3200.0;
// Bins 0 to 255 of a block are searched; each is 3200 / 512 = 6.25 Hz wide.
inline constexpr std::size_t kSearchedBins = kBlockLength / 2;
inline constexpr double kBinWidth = kBlockSampleRate / static_cast<double>(kBlockLength);

enum class Channel : int { X = 0, Y = 1, Z = 2 };
inline constexpr std::size_t kChannelCount = 3;

// The filter descriptor: a 4th-order Butterworth low-pass at 400 Hz for 3200 Hz, with one
// state per channel. A channel's state starts, at its first block, at the steady state for
// that block's first value and then carries from block to block until the next reset.
class BlockFilter;

struct BlockFilterRelease {
    void operator()(BlockFilter* filter) const noexcept;
};
// Owns a descriptor, or none: without one, blocks pass unfiltered.
using FilterHandle = std::unique_ptr<BlockFilter, BlockFilterRelease>;

// None when no descriptor can be made.
FilterHandle CreateBlockFilter();
// Releases the descriptor, if any; the handle is none afterwards.
void ReleaseBlockFilter(FilterHandle& filter);
// Forgets every channel's state, so the next block of each channel starts afresh.
void ResetBlockFilter(const FilterHandle& filter);
// Filters one channel of one block, carrying that channel's state on. Without a descriptor
// the output is the input.
void FilterBlockChannel(const FilterHandle& filter, Channel channel,
                        std::span<const double, kBlockLength> input,
                        std::span<double, kBlockLength> output);

// X, Y and Z of one block side by side, as the filter runs them in one pass: the value of
// channel c of sample n is at n * kInterleavedStride + c; the fourth place is unused.
inline constexpr std::size_t kInterleavedStride = 4;
using InterleavedBlock = std::span<double, kBlockLength * kInterleavedStride>;

// Filters the X, Y and Z values of one block in place, with the same result as filtering
// X, then Y, then Z with FilterBlockChannel, only faster.
void FilterBlock(const FilterHandle& filter, InterleavedBlock block);

struct PeakFrequencies {
    float x = 0.0F; // Hz
    float y = 0.0F;
    float z = 0.0F;
};

// The bin with the largest amplitude among bins 0 to 255 (the lowest one on a tie).
std::size_t PeakBin(std::span<const double> amplitudes);

// Peak frequency of each channel of an unfiltered block, from its amplitude spectrum.
// Safe to call from several threads at once.
PeakFrequencies ComputePeakFrequencies(std::span<const TriggerSample, kBlockLength> block);

} // namespace joltscope
