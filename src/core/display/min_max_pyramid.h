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

    // Extremes of values[begin, end); `values` are those the pyramid was built from.
    MinMax Query(std::span<const float> values, std::size_t begin, std::size_t end) const;

    std::size_t Bytes() const;

private:
    std::vector<std::vector<MinMax>> levels_;
};

} // namespace joltscope
