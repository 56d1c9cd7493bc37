/*
 * Checks that BlockPipeline, given a buffer of whole blocks and told how many samples are decoded
 * so far, gives one peak frequency per block and a value range once Finish returns. It also checks
 * that with an empty filter handle the values pass unfiltered apart from the ±16 limit, and all
 * peaks are zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/recordings/block_pipeline.h"

namespace joltscope {
namespace {

std::vector<TriggerSample> SineBlocks(std::size_t blocks) {
    std::vector<TriggerSample> samples(blocks * kBlockLength);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A 100 Hz sine of amplitude 20 sampled 3200 times per second gives one period every 32
        // samples; y and z stay constant, so their peak is zero.
        const double x = 20.0 * std::sin(2.0 * std::numbers::pi * 100.0 * double(i) / 3200.0);
        samples[i] = {static_cast<float>(x), 0.5F, 1.0F, 20, 50};
    }
    return samples;
}

TEST(BlockPipeline, FindsPeaksAndFiltersEveryBlockWhateverThreadTakesIt) {
    auto samples = SineBlocks(12);
    const FilterHandle filter = CreateBlockFilter();
    BlockPipeline pipeline(samples.data(), 12, filter);
    // The first count ends three samples into the sixth block, and the second count equals the
    // whole buffer, so the counts are totals so far.
    pipeline.SamplesDecoded(5 * kBlockLength + 3);
    pipeline.SamplesDecoded(12 * kBlockLength);
    pipeline.Finish();
    ASSERT_EQ(pipeline.Peaks().size(), 12U);
    for (const PeakFrequencies& peak : pipeline.Peaks()) {
        EXPECT_EQ(peak.x, 100.0F);
        EXPECT_EQ(peak.y, 0.0F);
    }
    // The 20 g sine is held to 16 g, and the constant y stays within 1e-6 of 0.5.
    EXPECT_EQ(pipeline.Range().maxX, 16.0F) << "a 20 g sine is limited";
    EXPECT_NEAR(pipeline.Range().maxY, 0.5F, 1e-6);
}

TEST(BlockPipeline, WithoutAFilterBlocksPassUnfilteredAndPeaksAreZero) {
    auto samples = SineBlocks(2);
    const auto original = samples;
    const FilterHandle none;
    BlockPipeline pipeline(samples.data(), 2, none);
    pipeline.SamplesDecoded(2 * kBlockLength);
    pipeline.Finish();
    for (const PeakFrequencies& peak : pipeline.Peaks())
        EXPECT_TRUE(peak.x == 0.0F && peak.y == 0.0F && peak.z == 0.0F);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Without a filter, x is still held to ±16 g while y keeps its exact value.
        ASSERT_EQ(float{samples[i].x}, std::clamp(float{original[i].x}, -16.0F, 16.0F)) << i;
        ASSERT_EQ(float{samples[i].y}, float{original[i].y});
    }
}

} // namespace
} // namespace joltscope
