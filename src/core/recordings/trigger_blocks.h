// The work on full blocks of 512 trigger samples: the peak frequencies of each unfiltered
// block, then the block filter, channel by channel, and the limit to +-16 g.
#pragma once

#include <span>
#include <vector>

#include "core/analysis/block_filter.h"
#include "core/recordings/data_point.h"

namespace joltscope {

inline constexpr float kAccelerationLimit = 16.0F;

struct ProcessedBlocks {
    std::vector<PeakFrequencies> peaks; // one per block
    // Range of the filtered, limited X, Y and Z values; starts at min 16, max -16.
    float minX = kAccelerationLimit, minY = kAccelerationLimit, minZ = kAccelerationLimit;
    float maxX = -kAccelerationLimit, maxY = -kAccelerationLimit, maxZ = -kAccelerationLimit;
};

// samples holds whole blocks in file order; they are filtered in place. The filter's channel
// states carry on from block to block.
ProcessedBlocks ProcessTriggerBlocks(std::span<TriggerSample> samples, const FilterHandle& filter);

} // namespace joltscope
