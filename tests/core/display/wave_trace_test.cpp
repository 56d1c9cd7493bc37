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
    EXPECT_EQ(std::vector<std::uint32_t>(trace.Times().begin(), trace.Times().end()),
              (std::vector<std::uint32_t>{36'001'000, 36'001'000, 36'001'001, 36'002'000}));
    const std::vector<float> expected[] = {
        {4.0F, 10.0F, 7.0F, 1.0F}, {5.0F, 11.0F, 8.0F, 2.0F}, {6.0F, 12.0F, 9.0F, 3.0F}};
    for (int channel = 0; channel < WaveTrace::kChannels; ++channel) {
        const auto values = trace.Values(channel);
        EXPECT_EQ(std::vector<float>(values.begin(), values.end()), expected[channel]);
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        EXPECT_EQ(trace.Pyramid(channel).Query(values, 0, 4), (MinMax{*low, *high}));
    }
}

TEST(WaveTrace, KeepsSixteenBytesPerSampleAndLittleMore) {
    WaveTraceBuilder builder;
    const std::size_t samples = 100'000;
    builder.Reserve(samples);
    for (std::size_t i = 0; i < samples; ++i) {
        builder.Append(static_cast<std::uint32_t>(i), 0.0F, 1.0F, 2.0F);
    }
    const WaveTrace trace = std::move(builder).Build();
    EXPECT_GE(trace.Bytes(), samples * 16);
    EXPECT_LT(trace.Bytes(), samples * 17);
}

TEST(WaveTrace, PartitionPointAgreesWithASearchOfAllTimes) {
    std::mt19937 random(3);
    WaveTraceBuilder builder;
    std::uint32_t time = 0;
    for (int i = 0; i < 5000; ++i) {
        time += random() % 3;
        builder.Append(time, 0.0F, 0.0F, 0.0F);
    }
    const WaveTrace trace = std::move(builder).Build();
    const auto times = trace.Times();
    for (int query = 0; query < 3000; ++query) {
        std::size_t begin = random() % (trace.Size() + 1);
        std::size_t end = random() % (trace.Size() + 1);
        if (begin > end) {
            std::swap(begin, end);
        }
        const std::uint32_t sought = random() % (time + 2);
        const auto before = [sought](std::uint32_t t) { return t < sought; };
        const auto expected = static_cast<std::size_t>(
            std::partition_point(times.begin() + begin, times.begin() + end, before) -
            times.begin());
        ASSERT_EQ(trace.PartitionPoint(begin, end, before), expected)
            << "[" << begin << ", " << end << ") for " << sought;
    }
}

} // namespace
} // namespace joltscope
