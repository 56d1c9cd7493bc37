/*
 * Runs one block through the block filter with X, Y and Z packed as lanes of a four-wide vector,
 * then limits the results and widens the range lane by lane. The samples are widened to doubles in
 * an interleaved buffer for FilterBlock and are narrowed back to float afterwards.
 */
#include "core/recordings/trigger_blocks.h"

#include <array>

namespace joltscope {

void FilterTriggerBlock(std::span<TriggerSample, kBlockLength> block, const FilterHandle& filter,
                        AccelerationRange& range) {
    // X, Y, Z and an unused lane, handled together.
    using Floats = float __attribute__((vector_size(4 * sizeof(float))));
    using Doubles = double __attribute__((vector_size(4 * sizeof(double))));
    static_assert(kInterleavedStride == 4);

    alignas(64) std::array<double, kBlockLength * kInterleavedStride> values;
    for (std::size_t i = 0; i < kBlockLength; ++i) {
        // The fourth lane is padded with 0 so that each sample fills one stride of four.
        const Doubles channels{block[i].x, block[i].y, block[i].z, 0.0};
        __builtin_memcpy(&values[i * kInterleavedStride], &channels, sizeof channels);
    }
    FilterBlock(filter, values);

    // Written as std::clamp, std::min and std::max would compare, lane by lane.
    const Floats low = Floats{} - kAccelerationLimit;
    const Floats high = Floats{} + kAccelerationLimit;
    Floats min{range.minX, range.minY, range.minZ, 0.0F};
    Floats max{range.maxX, range.maxY, range.maxZ, 0.0F};
    for (std::size_t i = 0; i < kBlockLength; ++i) {
        Doubles filtered;
        __builtin_memcpy(&filtered, &values[i * kInterleavedStride], sizeof filtered);
        Floats limited = __builtin_convertvector(filtered, Floats);
        limited = limited < low ? low : (high < limited ? high : limited);
        // The fourth lane's extremes are tracked along with the others but are dropped when range
        // is written.
        min = limited < min ? limited : min;
        max = max < limited ? limited : max;
        block[i].x = limited[0];
        block[i].y = limited[1];
        block[i].z = limited[2];
    }
    range = {min[0], min[1], min[2], max[0], max[1], max[2]};
}

} // namespace joltscope
