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
        std::vector<float> values;
        for (std::size_t i = 0; i < trace.Size(); ++i) {
            values.push_back(trace.Value(channel, i));
        }
        EXPECT_EQ(values, expected[channel]);
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        EXPECT_EQ(trace.Extremes(channel, 0, 4), (MinMax{*low, *high}));
    }
}

// Burst samples are read in place, so a recording's samples are not copied to be drawn.
TEST(WaveTraceBuilder, ReadsSamplesInPlaceWhateverTheirOrderInTheList) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> noise(-16.0F, 16.0F);
    std::vector<TriggerSample> samples(100'000);
    for (TriggerSample& sample : samples) {
        sample = {noise(random), noise(random), noise(random), 0, 0};
    }
    // Bursts of 1000 samples at 10:00:00, 10:00:02 ..., listed with every tenth one a second
    // earlier than the burst before it, and a periodic sample between bursts.
    struct Listed {
        std::uint64_t milliseconds;
        float x, y, z;
    };
    std::vector<Listed> listed;
    WaveTraceBuilder builder(samples);
    for (std::size_t burst = 0; burst < 100; ++burst) {
        const std::uint64_t second =
            MillisecondsOfDay(10, 0, 0) + burst * 2000 - (burst % 10 == 9 ? 3000 : 0);
        const auto part = std::span(samples).subspan(burst * 1000, 1000);
        builder.AppendSamples(second, part);
        for (std::size_t k = 0; k < part.size(); ++k) {
            listed.push_back({second + k, part[k].x, part[k].y, part[k].z});
        }
        builder.Append(second + 1000, 0.5F, -0.5F, 1.0F);
        listed.push_back({second + 1000, 0.5F, -0.5F, 1.0F});
    }
    const WaveTrace trace = std::move(builder).Build();

    std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        return a.milliseconds < b.milliseconds;
    });
    ASSERT_EQ(trace.Size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        ASSERT_EQ(trace.Times()[i], listed[i].milliseconds) << i;
        ASSERT_EQ(trace.Value(0, i), listed[i].x) << i;
        ASSERT_EQ(trace.Value(1, i), listed[i].y) << i;
        ASSERT_EQ(trace.Value(2, i), listed[i].z) << i;
    }
    for (int query = 0; query < 500; ++query) {
        std::size_t begin = random() % listed.size();
        std::size_t end = random() % (listed.size() + 1);
        if (begin > end) {
            std::swap(begin, end);
        }
        MinMax expected;
        for (std::size_t i = begin; i < end; ++i) {
            expected.Add(listed[i].y);
        }
        ASSERT_EQ(trace.Extremes(1, begin, end), expected) << begin << " " << end;
    }
    // The times, the pieces and the pyramids: a few bytes per sample, not a copy of them.
    EXPECT_LT(trace.Bytes(), listed.size() * 2);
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
