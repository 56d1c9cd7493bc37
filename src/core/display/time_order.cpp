#include "core/display/time_order.h"

#include <algorithm>
#include <queue>

namespace joltscope {

namespace {

// An ascending run of the list, from its next position not yet laid out.
struct Run {
    std::size_t next = 0;
    std::size_t end = 0;
    std::size_t order = 0; // position among the runs, for ties
    std::uint64_t head = 0;
};

// The run to take from next: the earliest head, and of equal heads the run first in the list.
struct LaterRun {
    bool operator()(const Run& a, const Run& b) const {
        return a.head != b.head ? a.head > b.head : a.order > b.order;
    }
};

} // namespace

// A merge of the ascending runs that moves whole stretches: the run in front gives everything
// up to the head of the run behind it, found by a binary search.
std::vector<Stretch> TimeOrderStretches(std::span<const std::uint64_t> times) {
    std::priority_queue<Run, std::vector<Run>, LaterRun> runs;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= times.size(); ++i) {
        if (i == times.size() || times[i] < times[i - 1]) {
            runs.push(Run{start, i, runs.size(), times[start]});
            start = i;
        }
    }
    if (runs.size() <= 1) {
        return {};
    }
    std::vector<Stretch> stretches;
    while (!runs.empty()) {
        Run front = runs.top();
        runs.pop();
        std::size_t stop = front.end;
        if (!runs.empty()) {
            const Run& behind = runs.top();
            const auto first = times.begin() + static_cast<std::ptrdiff_t>(front.next);
            const auto last = times.begin() + static_cast<std::ptrdiff_t>(front.end);
            // Times equal to the other head go first when this run comes first in the list.
            const auto cut = front.order < behind.order
                                 ? std::upper_bound(first, last, behind.head)
                                 : std::lower_bound(first, last, behind.head);
            stop = static_cast<std::size_t>(cut - times.begin());
        }
        stretches.push_back({front.next, stop - front.next});
        if (stop < front.end) {
            front.next = stop;
            front.head = times[stop];
            runs.push(front);
        }
    }
    return stretches;
}

} // namespace joltscope
