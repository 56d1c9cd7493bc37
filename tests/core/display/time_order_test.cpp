#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "core/display/time_order.h"

namespace joltscope {
namespace {

TEST(StableTimeOrder, LeavesTimesInOrderAlone) {
    const std::vector<std::uint32_t> times{1000, 1000, 1001, 2000, 2000, 2999};
    EXPECT_TRUE(StableTimeOrder(times).empty());
    EXPECT_TRUE(StableTimeOrder({}).empty());
}

TEST(StableTimeOrder, MovesAnEarlierBurstInPlaceKeepingListOrderOfEqualTimes) {
    // Periodic samples at 10:00:00 and :02, then a burst stamped 10:00:01 and one stamped
    // 10:00:00 again, whose first sample ties with the periodic sample.
    const std::vector<std::uint32_t> times{36'000'000, 36'002'000, 36'001'000,
                                           36'001'001, 36'000'000, 36'000'001};
    const std::vector<std::uint32_t> order = StableTimeOrder(times);
    EXPECT_EQ(order, (std::vector<std::uint32_t>{0, 4, 5, 2, 3, 1}));
}

TEST(StableTimeOrder, AgreesWithAStableSortOnManyRuns) {
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::uint32_t> times;
        const int runs = 1 + static_cast<int>(random() % 40);
        for (int run = 0; run < runs; ++run) {
            std::uint32_t time = random() % 1000;
            for (int i = static_cast<int>(random() % 50); i >= 0; --i) {
                times.push_back(time);
                time += random() % 3; // equal times are common: periodic + burst start
            }
        }
        std::vector<std::uint32_t> expected(times.size());
        std::iota(expected.begin(), expected.end(), 0U);
        std::stable_sort(expected.begin(), expected.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return times[a] < times[b]; });
        std::vector<std::uint32_t> order = StableTimeOrder(times);
        if (order.empty()) {
            ASSERT_TRUE(std::is_sorted(times.begin(), times.end()));
            order = expected;
        }
        EXPECT_EQ(order, expected) << "round " << round;
    }
}

TEST(ApplyOrder, RearrangesValues) {
    std::vector<float> values{0.5F, 1.5F, 2.5F};
    const std::vector<std::uint32_t> order{2, 0, 1};
    ApplyOrder(values, order);
    EXPECT_EQ(values, (std::vector<float>{2.5F, 0.5F, 1.5F}));
}

} // namespace
} // namespace joltscope
