#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/display/instant.h"
#include "core/display/wave_trace.h"

namespace joltscope {
namespace {

TEST(WaveTraceBuilder, PutsSamplesInTimeOrderWithTheirChannels) {
    WaveTraceBuilder builder;
    // A periodic sample at 10:00:02, then a two-sample burst that carries the earlier second
    // 10:00:01, then a periodic sample at 10:00:01 that ties with the burst's first sample.
    builder.Append(MillisecondsOfDay(10, 0, 2), 1.0F, 2.0F, 3.0F);
    builder.Append(MillisecondsOfDay(10, 0, 1, 0), 4.0F, 5.0F, 6.0F);
    builder.Append(MillisecondsOfDay(10, 0, 1, 1), 7.0F, 8.0F, 9.0F);
    builder.Append(MillisecondsOfDay(10, 0, 1, 0), 10.0F, 11.0F, 12.0F);
    const WaveTrace trace = std::move(builder).Build();

    ASSERT_EQ(trace.Size(), 4U);
    EXPECT_EQ(trace.Times().ToVector(),
              (std::vector<std::uint64_t>{36'001'000, 36'001'000, 36'001'001, 36'002'000}));
    const std::vector<float> expected[] = {
        {4.0F, 10.0F, 7.0F, 1.0F}, {5.0F, 11.0F, 8.0F, 2.0F}, {6.0F, 12.0F, 9.0F, 3.0F}};
    for (int channel = 0; channel < WaveTrace::kChannels; ++channel) {
        const auto values = trace.Values(channel);
        EXPECT_EQ(std::vector<float>(values.begin(), values.end()), expected[channel]);
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        EXPECT_EQ(trace.Pyramid(channel).Query(values, 0, 4), (MinMax{*low, *high}));
    }
}

// The times of a burst take one run, so a sample costs its three values and little more.
TEST(WaveTrace, KeepsTwelveBytesPerSampleAndLittleMore) {
    WaveTraceBuilder builder;
    const std::size_t samples = 100'000;
    builder.Reserve(samples);
    for (std::size_t i = 0; i < samples; ++i) {
        builder.Append(static_cast<std::uint32_t>(i), 0.0F, 1.0F, 2.0F);
    }
    const WaveTrace trace = std::move(builder).Build();
    EXPECT_GE(trace.Bytes(), samples * 12);
    EXPECT_LT(trace.Bytes(), samples * 13);
}

TEST(WaveTrace, FindsTheFirstSampleAtOrAfterATimeLikeASearchOfAllTimes) {
    std::mt19937 random(3);
    WaveTraceBuilder builder;
    std::uint32_t time = 0;
    for (int i = 0; i < 5000; ++i) {
        time += random() % 3 == 0 ? 1 + random() % 500 : random() % 2; // runs and gaps
        builder.Append(time, 0.0F, 0.0F, 0.0F);
    }
    const WaveTrace trace = std::move(builder).Build();
    const std::vector<std::uint64_t> times = trace.Times().ToVector();
    const auto expected = [&](std::uint64_t sought) {
        return static_cast<std::size_t>(std::lower_bound(times.begin(), times.end(), sought) -
                                        times.begin());
    };
    // Sweeps with steps from below one sample to far beyond the end.
    for (const std::uint64_t step : {1U, 7U, 64U, 1000U, 100'000U}) {
        std::vector<std::uint64_t> sought;
        for (std::uint64_t t = 0; t < time + 3 * step; t += step) {
            sought.push_back(t);
        }
        sought.push_back(std::uint64_t{1} << 40);
        std::vector<std::size_t> positions;
        trace.FirstAtOrAfter(sought, positions);
        ASSERT_EQ(positions.size(), sought.size());
        for (std::size_t k = 0; k < sought.size(); ++k) {
            ASSERT_EQ(positions[k], expected(sought[k])) << sought[k] << " in steps of " << step;
            ASSERT_EQ(trace.FirstAtOrAfter(sought[k]), expected(sought[k])) << sought[k];
        }
    }
    std::vector<std::size_t> positions;
    WaveTrace().FirstAtOrAfter(std::vector<std::uint64_t>{0, 5}, positions);
    EXPECT_EQ(positions, (std::vector<std::size_t>{0, 0}));
}

} // namespace
} // namespace joltscope
