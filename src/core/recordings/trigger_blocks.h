// The work on one full block of 512 trigger samples after its peak frequencies were taken:
// the block filter, channel by channel, and the limit to +-16 g.
#pragma once

#include <span>

#include "core/analysis/block_filter.h"
#include "core/recordings/data_point.h"

namespace joltscope {

inline constexpr float kAccelerationLimit = 16.0F;

// Range of filtered, limited X, Y and Z values; starts at min 16, max -16.
struct AccelerationRange {
    float minX = kAccelerationLimit, minY = kAccelerationLimit, minZ = kAccelerationLimit;
    float maxX = -kAccelerationLimit, maxY = -kAccelerationLimit, maxZ = -kAccelerationLimit;
};

// Filters the block in place, X, Y and Z each with its own filter state, limits the values
// to +-16 g and widens range by them.
void FilterTriggerBlock(std::span<TriggerSample, kBlockLength> block, const FilterHandle& filter,
                        AccelerationRange& range);

} // namespace joltscope
