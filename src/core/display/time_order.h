// Time order of samples that arrive in list order: list order is mostly ascending in time,
// but a burst can carry an earlier time than the entry before it.
#pragma once

#include <algorithm>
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

// Sorts [first, last) stably by `less`. Linear when no element lies more than a few places
// after its place in order, as a recording's entries in list order do (a burst closes after
// the samples of the seconds it took); any other order is sorted as well, by a stable sort.
template <class Iterator, class Less>
void SortNearlyInOrder(Iterator first, Iterator last, Less less) {
    constexpr std::ptrdiff_t kMostPlaces = 64;
    for (Iterator next = first; next != last; ++next) {
        auto value = std::move(*next);
        Iterator hole = next;
        std::ptrdiff_t places = 0;
        for (; hole != first && less(value, *(hole - 1)) && places < kMostPlaces; ++places) {
            *hole = std::move(*(hole - 1));
            --hole;
        }
        *hole = std::move(value);
        // Equal elements never passed each other, so a stable sort keeps their order.
        if (places == kMostPlaces && hole != first && less(*hole, *(hole - 1))) {
            std::stable_sort(first, last, less);
            return;
        }
    }
}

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
