#include "core/display/min_max_pyramid.h"

#include <cstring>

#include "core/common/vector_clones.h"

namespace joltscope {

namespace {

MinMax ScanValues(std::span<const float> values, std::size_t begin, std::size_t end) {
    MinMax extremes;
    for (std::size_t i = begin; i < end; ++i) {
        extremes.Add(values[i]);
    }
    return extremes;
}

// The base level in one pass over the samples, eight samples at a time in vector lanes.
// Built for the baseline processor and, where the processor has them, for 256-bit vector
// instructions, chosen when the program starts: code of the baseline build runs several times
// slower on such processors after the window library has used their wide registers.
JOLTSCOPE_VECTOR_CLONES std::vector<MinMax>
BaseLevel(std::span<const float> values) {
    constexpr std::size_t kLanes = 8;
    using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));
    std::vector<MinMax> level(values.size() / MinMaxPyramid::kBaseBlock);
    for (std::size_t block = 0; block < level.size(); ++block) {
        const float* samples = values.data() + block * MinMaxPyramid::kBaseBlock;
        Lanes low;
        std::memcpy(&low, samples, sizeof low);
        Lanes high = low;
        for (std::size_t i = kLanes; i < MinMaxPyramid::kBaseBlock; i += kLanes) {
            Lanes next;
            std::memcpy(&next, samples + i, sizeof next);
            low = next < low ? next : low;
            high = next > high ? next : high;
        }
        MinMax extremes;
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            extremes.Add(MinMax{low[lane], high[lane]});
        }
        level[block] = extremes;
    }
    return level;
}

} // namespace

MinMaxPyramid::MinMaxPyramid(std::span<const float> values) {
    BuildUpperLevels(BaseLevel(values));
}

MinMaxPyramid::MinMaxPyramid(std::vector<MinMax> baseLevel) {
    BuildUpperLevels(std::move(baseLevel));
}

void MinMaxPyramid::BuildUpperLevels(std::vector<MinMax> level) {
    while (!level.empty()) {
        std::vector<MinMax> upper(level.size() / 2);
        for (std::size_t block = 0; block < upper.size(); ++block) {
            upper[block] = level[2 * block];
            upper[block].Add(level[2 * block + 1]);
        }
        levels_.push_back(std::move(level));
        level = std::move(upper);
    }
}

MinMax MinMaxPyramid::Query(std::span<const float> values, std::size_t begin,
                            std::size_t end) const {
    return Query(begin, end,
                 [values](std::size_t a, std::size_t b) { return ScanValues(values, a, b); });
}

std::size_t MinMaxPyramid::Bytes() const {
    std::size_t bytes = 0;
    for (const std::vector<MinMax>& level : levels_) {
        bytes += level.capacity() * sizeof(MinMax);
    }
    return bytes;
}

} // namespace joltscope
