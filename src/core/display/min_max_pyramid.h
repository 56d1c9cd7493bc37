// Minimum and maximum of any stretch of a long series of samples, fast enough to find those of
// every pixel column of a chart on each repaint.
#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

namespace joltscope {

struct MinMax {
    float min = std::numeric_limits<float>::infinity();
    float max = -std::numeric_limits<float>::infinity();

    bool Empty() const { return min > max; }
    void Add(float value) {
        min = value < min ? value : min;
        max = value > max ? value : max;
    }
    void Add(const MinMax& other) {
        min = other.min < min ? other.min : min;
        max = other.max > max ? other.max : max;
    }
    bool operator==(const MinMax&) const = default;
};

// Level 0 holds the extremes of each full block of 64 samples, level 1 of each 128, and so on
// up to a single block. A query scans at most two part-blocks of samples and takes at most two
// blocks from each level, so peaks are never lost whatever the stretch.
class MinMaxPyramid {
public:
    static constexpr std::size_t kBaseBlock = 64;

    MinMaxPyramid() = default;
    explicit MinMaxPyramid(std::span<const float> values);
    // From the extremes of each full block of kBaseBlock samples, for samples kept elsewhere.
    explicit MinMaxPyramid(std::vector<MinMax> baseLevel);

    // Extremes of values[begin, end); `values` are those the pyramid was built from.
    MinMax Query(std::span<const float> values, std::size_t begin, std::size_t end) const;
    // The same for samples kept elsewhere: scan(a, b) gives the extremes of samples [a, b),
    // which lie within one or two part-blocks at the ends.
    template <class Scan> MinMax Query(std::size_t begin, std::size_t end, Scan scan) const;

    std::size_t Bytes() const;

private:
    void BuildUpperLevels(std::vector<MinMax> level);

    std::vector<std::vector<MinMax>> levels_;
};

template <class Scan>
MinMax MinMaxPyramid::Query(std::size_t begin, std::size_t end, Scan scan) const {
    std::size_t firstBlock = (begin + kBaseBlock - 1) / kBaseBlock;
    std::size_t endBlock = end / kBaseBlock;
    if (levels_.empty() || firstBlock >= endBlock) {
        return begin < end ? scan(begin, end) : MinMax{};
    }
    MinMax extremes;
    if (begin < firstBlock * kBaseBlock) {
        extremes.Add(scan(begin, firstBlock * kBaseBlock));
    }
    if (endBlock * kBaseBlock < end) {
        extremes.Add(scan(endBlock * kBaseBlock, end));
    }
    // Climb the levels: an odd block at either end is taken whole at this level, the rest
    // pairs up into blocks of the next.
    for (const std::vector<MinMax>& level : levels_) {
        if (firstBlock >= endBlock) {
            break;
        }
        if (firstBlock % 2 == 1) {
            extremes.Add(level[firstBlock++]);
        }
        if (endBlock % 2 == 1) {
            extremes.Add(level[--endBlock]);
        }
        firstBlock /= 2;
        endBlock /= 2;
    }
    return extremes;
}

} // namespace joltscope
