#include "core/recordings/trigger_blocks.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace joltscope {
namespace {

using Block = std::span<TriggerSample, kBlockLength>;

void FilterChannel(Block block, const FilterHandle& filter, Channel channel,
                   float TriggerSample::*member, float& min, float& max) {
    std::array<double, kBlockLength> input;
    std::array<double, kBlockLength> output;
    for (std::size_t i = 0; i < kBlockLength; ++i)
        input[i] = block[i].*member;
    FilterBlockChannel(filter, channel, input, output);
    for (std::size_t i = 0; i < kBlockLength; ++i) {
        const float value =
            std::clamp(static_cast<float>(output[i]), -kAccelerationLimit, kAccelerationLimit);
        block[i].*member = value;
        min = std::min(min, value);
        max = std::max(max, value);
    }
}

} // namespace

ProcessedBlocks ProcessTriggerBlocks(std::span<TriggerSample> samples, const FilterHandle& filter) {
    assert(samples.size() % kBlockLength == 0);
    ProcessedBlocks result;
    const std::size_t blockCount = samples.size() / kBlockLength;
    result.peaks.resize(blockCount);
    for (std::size_t b = 0; b < blockCount; ++b) {
        const Block block = samples.subspan(b * kBlockLength).first<kBlockLength>();
        result.peaks[b] = ComputePeakFrequencies(block);
        FilterChannel(block, filter, Channel::X, &TriggerSample::x, result.minX, result.maxX);
        FilterChannel(block, filter, Channel::Y, &TriggerSample::y, result.minY, result.maxY);
        FilterChannel(block, filter, Channel::Z, &TriggerSample::z, result.minZ, result.maxZ);
    }
    return result;
}

} // namespace joltscope
