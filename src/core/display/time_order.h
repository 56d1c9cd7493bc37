// Time order of samples that arrive in list order: list order is mostly ascending in time,
// but a burst can carry an earlier time than the entry before it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace joltscope {

// The positions of `times` sorted by time, equal times keeping their list order. Empty when
// the times are in order already, the usual case, so that nothing needs moving.
std::vector<std::uint32_t> StableTimeOrder(std::span<const std::uint32_t> times);

// Rearranges `values` so that the new values[i] is the old values[order[i]].
template <class T> void ApplyOrder(std::vector<T>& values, std::span<const std::uint32_t> order) {
    std::vector<T> ordered;
    ordered.reserve(order.size());
    for (const std::uint32_t position : order) {
        ordered.push_back(values[position]);
    }
    values = std::move(ordered);
}

} // namespace joltscope
