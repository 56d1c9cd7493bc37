/*
 * Checks a compact store of millisecond times against plain vectors. It must give back every time
 * appended, in any order, and append a run of consecutive milliseconds just as single appends
 * would. It must also report whether it is ascending, and find the first time at or after a value
 * as std::lower_bound does on the same times. Seeded list-order times mimic bursts, repeated times
 * and times that go back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "core/display/instant.h"
#include "core/display/sample_times.h"

namespace joltscope {
namespace {

// Hour 24 is 86,400,000 ms, the latest time the tests use.
constexpr std::uint32_t kEndOfDay = MillisecondsOfDay(24, 0, 0);

// Builds the store one Append at a time, the reference for bulk appends and searches.
SampleTimes Appended(const std::vector<std::uint64_t>& times) {
    SampleTimes sampleTimes;
    for (const std::uint64_t time : times) {
        sampleTimes.Append(time);
    }
    return sampleTimes;
}

// Bursts of a millisecond spacing, alone or merged with others of their second, periodic
// samples each second or each few seconds, times that repeat, and times that go back.
std::vector<std::uint64_t> ListOrderTimes(unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint64_t> times;
    // Starting ten minutes before midnight, 300 steps of at most two seconds can just reach hour
    // 24, where the clamp below holds.
    std::uint32_t second = MillisecondsOfDay(23, 50, 0);
    for (int entry = 0; entry < 300; ++entry) {
        switch (random() % 7) {
        case 0: // a burst over its second
            // The count runs from 1 to 1000, so a burst never spills into the next second.
            for (std::uint32_t k = 0, count = 1 + random() % 1000; k < count; ++k) {
                times.push_back(second + k);
            }
            break;
        case 1: // a burst that carries an earlier second
            for (std::uint32_t k = 0; k < 20; ++k) {
                // Five seconds before the current second, giving times that go back.
                times.push_back(second - 5000 + k);
            }
            break;
        case 2: // the same time twice
            times.push_back(second);
            times.push_back(second);
            break;
        case 3: { // bursts that share a second, merged by millisecond
            std::uint32_t lengths[3];
            for (std::uint32_t& length : lengths) {
                length = 1 + static_cast<std::uint32_t>(random() % 1000);
            }
            // The k-th millisecond of each burst is appended together, so a millisecond can repeat
            // up to three times.
            for (std::uint32_t k = 0; k < 1000; ++k) {
                for (const std::uint32_t length : lengths) {
                    if (k < length) {
                        times.push_back(second + k);
                    }
                }
            }
            break;
        }
        default:
            times.push_back(second);
        }
        // The second moves on by 0, 1 or 2 seconds and is held at hour 24.
        second = std::min(second + 1000 * static_cast<std::uint32_t>(random() % 3), kEndOfDay);
    }
    times.push_back(kEndOfDay);
    return times;
}

TEST(SampleTimes, GivesBackEveryTimeInAnyOrder) {
    for (const unsigned seed : {1U, 2U, 3U}) {
        const std::vector<std::uint64_t> times = ListOrderTimes(seed);
        const SampleTimes sampleTimes = Appended(times);
        ASSERT_EQ(sampleTimes.Size(), times.size());
        // ToVector and indexing must both return the times in the order they were appended.
        EXPECT_EQ(sampleTimes.ToVector(), times);
        for (std::size_t i = 0; i < times.size(); ++i) {
            ASSERT_EQ(sampleTimes[i], times[i]) << i;
        }
        // Expected false, since these lists hold times that go back.
        EXPECT_FALSE(sampleTimes.Ascending());
        // Under four bytes a time, less than a plain vector of uint32.
        EXPECT_LT(sampleTimes.Bytes(), times.size() * sizeof(std::uint32_t));
    }
}

TEST(SampleTimes, AppendsMillisecondsAsManyAppendsWould) {
    const struct {
        const char* what;
        std::vector<std::uint64_t> before;
        std::uint64_t first;
        std::size_t count;
    } cases[] = {
        {"nothing before", {}, 5000, 1000},
        {"one time", {}, 5000, 1},
        {"the burst before goes on", {4998, 4999}, 5000, 1000},
        {"periodic times before", {1000, 2000, 3000}, 4000, 3},
        {"the same second again", {5000, 5001, 5002}, 5000, 1000},
        {"earlier times", {9000, 9001}, 5000, 1000},
        {"none", {7}, 5000, 0},
    };
    for (const auto& c : cases) {
        SampleTimes bulk = Appended(c.before);
        // The bulk append follows each case's earlier times, which it continues, repeats or goes
        // back from.
        bulk.AppendMilliseconds(c.first, c.count);
        std::vector<std::uint64_t> expected = c.before;
        for (std::size_t k = 0; k < c.count; ++k) {
            expected.push_back(c.first + k);
        }
        EXPECT_EQ(bulk.ToVector(), expected) << c.what;
        EXPECT_EQ(bulk.Size(), expected.size()) << c.what;
    }
}

TEST(SampleTimes, FindsTheFirstTimeAtOrAfterLikeASearchOfAllTimes) {
    const std::vector<std::vector<std::uint64_t>> cases = {
        {},
        {5},
        {5, 5, 5},
        {0, 1, 2, 4, 6, 8, 8, 9, 1000, 2000, 3000, 3000, 3001},
        {7, 7, 8, 8, 9, 9, 10, 11, 11, 11, 12, 12, 12, 14, 14},
        {1, 2, 3, 3, 4, 4, 5, 5, 5, 6, 6, 6, 6, 7, 8, 8},
        {kEndOfDay - 2, kEndOfDay - 1, kEndOfDay, kEndOfDay},
    };
    // The seeded lists are sorted, so every list searched is ascending, as lower_bound needs.
    std::vector<std::vector<std::uint64_t>> all = cases;
    for (const unsigned seed : {4U, 5U}) {
        all.push_back(ListOrderTimes(seed));
        std::stable_sort(all.back().begin(), all.back().end());
    }
    for (const std::vector<std::uint64_t>& times : all) {
        const SampleTimes sampleTimes = Appended(times);
        EXPECT_TRUE(sampleTimes.Ascending());
        const std::string label = times.empty() ? "no times" : std::to_string(times.front());
        // Every time, its neighbours, and far beyond the end of the day.
        std::vector<std::uint64_t> sought = {0, std::uint64_t{1} << 40};
        // Sought times start with 0 and 2^40; 2^40 lies beyond any time of day, so the answer
        // there must be the size.
        for (const std::uint64_t time : times) {
            // For time 0, time - 1 wraps to the largest uint64, another value past every stored
            // time.
            sought.insert(sought.end(), {time - 1ULL, time, time + 1ULL, time + 500ULL});
        }
        for (const std::uint64_t time : sought) {
            // lower_bound on the plain vector gives the index expected.
            const auto expected = static_cast<std::size_t>(
                std::lower_bound(times.begin(), times.end(), time) - times.begin());
            ASSERT_EQ(sampleTimes.FirstAtOrAfter(time), expected) << time << " in " << label;
        }
    }
}

} // namespace
} // namespace joltscope
