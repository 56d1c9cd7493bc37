/*
 * Checks the min/max pyramid against a plain scan of the samples over random stretches at several
 * sizes. It also checks that a single-sample spike survives summarising, and that the pyramid
 * stays much smaller than its samples. Query takes the sample vector as well as the pyramid, so
 * each query is made against the same vector the pyramid was built from.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/display/min_max_pyramid.h"

namespace joltscope {
namespace {

// Reference answer from scanning [begin, end) one sample at a time; an empty stretch leaves the
// default MinMax, which the pyramid must match exactly.
MinMax BruteForce(const std::vector<float>& values, std::size_t begin, std::size_t end) {
    MinMax extremes;
    for (std::size_t i = begin; i < end; ++i) {
        extremes.Add(values[i]);
    }
    return extremes;
}

TEST(MinMaxPyramid, AnswersEveryStretchLikeAScanOfTheSamples) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> noise(-1.0F, 1.0F);
    // Sizes around block and level boundaries, and one that fills no block.
    for (const std::size_t size : {std::size_t{0}, std::size_t{63}, std::size_t{64},
                                   std::size_t{1000}, std::size_t{64 * 32}, std::size_t{9999}}) {
        std::vector<float> values(size);
        for (float& value : values) {
            value = noise(random);
        }
        const MinMaxPyramid pyramid(values);
        for (int query = 0; query < 2000 && size > 0; ++query) {
            // Both bounds are drawn from 0..size, so empty stretches and stretches ending at the
            // last sample are both tried.
            std::size_t begin = random() % (size + 1);
            std::size_t end = random() % (size + 1);
            if (begin > end) {
                std::swap(begin, end);
            }
            ASSERT_EQ(pyramid.Query(values, begin, end), BruteForce(values, begin, end))
                << "size " << size << " [" << begin << ", " << end << ")";
        }
        // This runs even for size 0, where the query loop above does nothing.
        EXPECT_TRUE(pyramid.Query(values, size, size).Empty());
    }
}

TEST(MinMaxPyramid, KeepsASingleSampleSpikeInEveryStretchThatHoldsIt) {
    std::vector<float> values(100'000, 0.0F);
    const std::size_t spike = 77'777;
    // The spike and its negative twin sit mid-array; the 64,000..83,200 case holds both of them.
    values[spike] = 15.5F;
    values[spike + 1] = -15.5F;
    const MinMaxPyramid pyramid(values);
    const struct {
        std::size_t begin, end;
        float min, max;
    } cases[] = {
        {0, values.size(), -15.5F, 15.5F},      {spike, spike + 1, 15.5F, 15.5F},
        {spike - 5000, spike + 1, 0.0F, 15.5F}, {64 * 1000, 64 * 1300, -15.5F, 15.5F},
        {spike + 2, values.size(), 0.0F, 0.0F},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pyramid.Query(values, c.begin, c.end), (MinMax{c.min, c.max}))
            << c.begin << ".." << c.end;
    }
    // With 100,000 floats, or 400,000 bytes, the pyramid must stay under about 57,142 bytes.
    EXPECT_LT(pyramid.Bytes(), values.size() * sizeof(float) / 7)
        << "the pyramid should stay small beside the samples";
}

} // namespace
} // namespace joltscope
