#include "core/display/time_order.h"

#include <algorithm>
#include <numeric>

namespace joltscope {

// A natural merge sort: the ascending runs of the list are merged pairwise, so the work grows
// with the number of runs, and a list of a few out-of-order bursts costs little more than a copy.
std::vector<std::uint32_t> StableTimeOrder(std::span<const std::uint32_t> times) {
    std::vector<std::size_t> runStarts{0};
    for (std::size_t i = 1; i < times.size(); ++i) {
        if (times[i] < times[i - 1]) {
            runStarts.push_back(i);
        }
    }
    if (runStarts.size() == 1) {
        return {};
    }
    runStarts.push_back(times.size());

    std::vector<std::uint32_t> order(times.size());
    std::iota(order.begin(), order.end(), 0U);
    std::vector<std::uint32_t> merged(times.size());
    const auto earlier = [times](std::uint32_t a, std::uint32_t b) { return times[a] < times[b]; };
    while (runStarts.size() > 2) {
        std::vector<std::size_t> mergedStarts;
        std::size_t run = 0;
        for (; run + 2 < runStarts.size(); run += 2) {
            // std::merge takes equal elements from the first run first: list order is kept.
            std::merge(order.begin() + runStarts[run], order.begin() + runStarts[run + 1],
                       order.begin() + runStarts[run + 1], order.begin() + runStarts[run + 2],
                       merged.begin() + runStarts[run], earlier);
            mergedStarts.push_back(runStarts[run]);
        }
        if (run + 1 < runStarts.size()) { // an odd run out is carried over as it is
            std::copy(order.begin() + runStarts[run], order.begin() + runStarts[run + 1],
                      merged.begin() + runStarts[run]);
            mergedStarts.push_back(runStarts[run]);
        }
        mergedStarts.push_back(times.size());
        runStarts = std::move(mergedStarts);
        order.swap(merged);
    }
    return order;
}

} // namespace joltscope
