// Time order of samples that arrive in list order: list order is mostly ascending in time,
// but a burst can carry an earlier time than the entry before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace joltscope {

// Consecutive list positions [begin, begin + count).
struct Stretch {
    std::size_t begin = 0;
    std::size_t count = 0;

    bool operator==(const Stretch&) const = default;
};

// Stretches of the list that, laid end to end, put the times in ascending order with equal
// times in list order. Empty when the times are in order already, the usual case. The list is
// cut only where another run of ascending times has to come in between, so a list with a few
// out-of-order bursts gives a few stretches.
std::vector<Stretch> TimeOrderStretches(std::span<const std::uint64_t> times);

// Lays the stretches of `values` end to end.
template <class T> void ApplyStretches(std::vector<T>& values, std::span<const Stretch> stretches) {
    std::vector<T> ordered;
    ordered.reserve(values.size());
    for (const Stretch& stretch : stretches) {
        ordered.insert(ordered.end(), values.begin() + stretch.begin,
                       values.begin() + stretch.begin + stretch.count);
    }
    values = std::move(ordered);
}

} // namespace joltscope
