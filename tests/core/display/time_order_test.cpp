/*
 * Checks three tools that put list-ordered samples into time order, each against std::stable_sort.
 * TimeOrderStretches describes the stable time order as stretches of list positions,
 * ApplyStretches lays a vector out in that order, and SortNearlyInOrder sorts stably in place. An
 * empty stretch list means the times are already in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "core/display/time_order.h"

namespace joltscope {
namespace {

// The list positions in the order the stretches lay them out.
std::vector<std::size_t> PositionsOf(const std::vector<Stretch>& stretches) {
    // A Stretch {begin, count} names count consecutive list positions starting at begin.
    std::vector<std::size_t> positions;
    for (const Stretch& stretch : stretches) {
        for (std::size_t k = 0; k < stretch.count; ++k) {
            positions.push_back(stretch.begin + k);
        }
    }
    return positions;
}

TEST(TimeOrderStretches, LeavesTimesInOrderAlone) {
    const std::vector<std::uint64_t> times{1000, 1000, 1001, 2000, 2000, 2999};
    // The result is also empty for no times at all.
    EXPECT_TRUE(TimeOrderStretches(times).empty());
    EXPECT_TRUE(TimeOrderStretches({}).empty());
}

TEST(TimeOrderStretches, MovesAnEarlierBurstInPlaceKeepingListOrderOfEqualTimes) {
    // Periodic samples at 10:00:00 and :02, then a burst stamped 10:00:01 and one stamped
    // 10:00:00 again, whose first sample ties with the periodic sample.
    const std::vector<std::uint64_t> times{36'000'000, 36'002'000, 36'001'000,
                                           36'001'001, 36'000'000, 36'000'001};
    const std::vector<Stretch> stretches = TimeOrderStretches(times);
    // The stable order is positions 0, 4, 5, 2, 3, 1: positions 0 and 4 tie at 10:00:00 and keep
    // list order, while 4–5 and 2–3 each move as one stretch.
    EXPECT_EQ(stretches, (std::vector<Stretch>{{0, 1}, {4, 2}, {2, 2}, {1, 1}}));
}

TEST(TimeOrderStretches, AgreesWithAStableSortOnManyRuns) {
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        std::vector<std::uint64_t> times;
        const int runs = 1 + static_cast<int>(random() % 40);
        for (int run = 0; run < runs; ++run) {
            // Each run is non-decreasing from a random start below 1000, so runs overlap and
            // interleave.
            std::uint32_t time = random() % 1000;
            for (int i = static_cast<int>(random() % 50); i >= 0; --i) {
                times.push_back(time);
                time += random() % 3; // equal times are common: periodic + burst start
            }
        }
        std::vector<std::size_t> expected(times.size());
        std::iota(expected.begin(), expected.end(), std::size_t{0});
        // The expected result is the permutation of list positions that a stable sort by time
        // gives.
        std::stable_sort(expected.begin(), expected.end(),
                         [&](std::size_t a, std::size_t b) { return times[a] < times[b]; });
        const std::vector<Stretch> stretches = TimeOrderStretches(times);
        // An empty result stands for "already in order", which only sorted input may give.
        if (stretches.empty()) {
            EXPECT_TRUE(std::is_sorted(times.begin(), times.end())) << "round " << round;
        } else {
            EXPECT_EQ(PositionsOf(stretches), expected) << "round " << round;
        }
    }
}

TEST(ApplyStretches, LaysTheStretchesEndToEnd) {
    std::vector<float> values{0.5F, 1.5F, 2.5F, 3.5F};
    // The stretches {2,2}, {0,1}, {1,1} take positions 2 and 3, then 0, then 1.
    ApplyStretches(values, std::vector<Stretch>{{2, 2}, {0, 1}, {1, 1}});
    EXPECT_EQ(values, (std::vector<float>{2.5F, 3.5F, 0.5F, 1.5F}));
}

TEST(SortNearlyInOrder, AgreesWithAStableSortHoweverFarElementsLieFromTheirPlace) {
    std::mt19937 random(9);
    struct Element {
        std::uint32_t key;
        // listed keeps the list position, so equal keys left out of list order make the element
        // lists differ.
        std::size_t listed;
        bool operator==(const Element&) const = default;
    };
    // Elements a few places late (bursts closing after their seconds), and ones far away.
    for (const std::uint32_t farthest : {0U, 3U, 63U, 64U, 65U, 500U, 100'000U}) {
        std::vector<Element> elements;
        for (std::size_t i = 0; i < 5000; ++i) {
            // Keys step by 2 per position and drop by up to farthest, so keys can tie and an
            // element can belong up to about farthest / 2 places earlier.
            const std::uint32_t back = farthest == 0 ? 0 : random() % (farthest + 1);
            // The 200,000 offset keeps keys positive even 100,000 back.
            elements.push_back({static_cast<std::uint32_t>(i * 2 + 200'000) - back, i});
        }
        std::vector<Element> expected = elements;
        const auto less = [](const Element& a, const Element& b) { return a.key < b.key; };
        std::stable_sort(expected.begin(), expected.end(), less);
        SortNearlyInOrder(elements.begin(), elements.end(), less);
        EXPECT_EQ(elements, expected) << "elements up to " << farthest << " back";
    }
}

} // namespace
} // namespace joltscope
