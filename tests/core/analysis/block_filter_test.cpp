/*
 * Checks the filtering code against precomputed reference vectors and against itself. The
 * IirCascade tests cover the steady state of a Butterworth design and the interleaved processing
 * of several lanes. The BlockFilter tests drive the handle API one channel at a time, for all
 * channels interleaved, after a reset and after release. AmplitudeSpectrum, ComputePeakFrequencies
 * and PeakBin are checked with reference data and with sines whose answer is known. Comparisons
 * with the reference allow 1e-9, while two ways of filtering the same data must agree exactly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "core/analysis/fft_amplitudes.h"
#include "core/analysis/block_filter.h"
#include "core/analysis/iir_cascade.h"
#include "reference_vectors.h"

namespace joltscope {
namespace {

// An absolute tolerance, not a relative one.
constexpr double kTolerance = 1e-9;
using Block = std::array<double, kBlockLength>;

// Copies block number `block`: block 1 is samples kBlockLength to 2 * kBlockLength - 1, so the
// signal must hold at least (block + 1) * kBlockLength samples.
Block BlockOf(std::span<const double> signal, std::size_t block) {
    Block values{};
    std::copy_n(signal.begin() + static_cast<std::ptrdiff_t>(block * kBlockLength), kBlockLength,
                values.begin());
    return values;
}

// An ASSERT inside a helper returns only from the helper, so the first differing index is reported
// and the calling test goes on.
void ExpectNear(std::span<const double> actual, std::span<const double> expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        ASSERT_NEAR(actual[i], expected[i], kTolerance) << "at " << i;
}

TEST(IirCascade, SteadyStateMatchesTheReference) {
    // The arguments are type, order, sample rate, first cutoff and second cutoff, as in the
    // Butterworth tests.
    IirCascade cascade(DesignButterworth(FilterType::LowPass, 4, 3200.0, 400.0, 0.0));
    std::vector<double> flat;
    // The delay states of each section are flattened in section order to match the layout of the
    // reference.
    for (const auto& delays : cascade.UnitSteadyState())
        flat.insert(flat.end(), delays.begin(), delays.end());
    ExpectNear(flat, reference::kLowPassSteadyState);
}

TEST(IirCascade, AConstantInputPassesWithoutTransientFromTheSteadyState) {
    IirCascade cascade(DesignButterworth(FilterType::LowPass, 4, 3200.0, 400.0, 0.0));
    // With the delays preset for a constant 2.5 input, the output is 2.5 from the first sample,
    // within 1e-12, instead of rising from zero.
    cascade.ResetToSteadyState(2.5);
    std::array<double, 64> values;
    values.fill(2.5);
    cascade.Process(values, values);
    for (double value : values)
        ASSERT_NEAR(value, 2.5, 1e-12);
}

// Channels are fed interleaved, X then Y then Z block after block, as a recording feeds them:
// each must come out as if it had been filtered on its own.
// Interleaved lanes give what each signal gives on its own, for cascades short enough to stay
// in registers and for longer ones.
TEST(IirCascade, InterleavedLanesMatchSignalsFilteredOnTheirOwn) {
    for (int order : {2, 6, 12}) {
        const auto sections = DesignButterworth(FilterType::LowPass, order, 3200.0, 300.0, 0.0);
        std::array<IirCascade, 3> alone{IirCascade(sections), IirCascade(sections),
                                        IirCascade(sections)};
        // The copies start from the same sections, and both sets are reset to each lane's first
        // sample, so alone and together begin in the same state.
        std::array<IirCascade, 3> together = alone;
        // Each row is kLanes wide: sample n of lane k sits at n * kLanes + k, and lanes past the
        // third stay zero.
        std::vector<double> interleaved(IirCascade::kLanes * 100, 0.0);
        std::array<std::vector<double>, 3> signals;
        for (std::size_t lane = 0; lane < 3; ++lane) {
            // Each lane takes its own 100 samples of kSignalX: lane 0 gets samples 0 to 99, lane 1
            // gets 100 to 199 and lane 2 gets 200 to 299, so the lanes differ.
            signals[lane].assign(reference::kSignalX + lane * 100,
                                 reference::kSignalX + lane * 100 + 100);
            alone[lane].ResetToSteadyState(signals[lane][0]);
            together[lane].ResetToSteadyState(signals[lane][0]);
            for (std::size_t n = 0; n < 100; ++n)
                interleaved[n * IirCascade::kLanes + lane] = signals[lane][n];
            // Filtered in place, signals[lane] now holds the expected output.
            alone[lane].Process(signals[lane], signals[lane]);
        }
        const std::array<IirCascade*, 3> cascades{&together[0], &together[1], &together[2]};
        IirCascade::ProcessInterleaved(cascades, interleaved);
        for (std::size_t lane = 0; lane < 3; ++lane) {
            for (std::size_t n = 0; n < 100; ++n)
                ASSERT_EQ(interleaved[n * IirCascade::kLanes + lane], signals[lane][n])
                    << "order " << order << " lane " << lane << " sample " << n;
        }
    }
}

// Both blocks of each channel go through one handle, in the order X, Y, Z within each block.
// Matching the reference over two blocks shows that each channel keeps its own state and carries
// it into its next block.
TEST(BlockFilter, FiltersEachChannelOnItsOwnAndCarriesStateAcrossBlocks) {
    const FilterHandle filter = CreateBlockFilter();
    ASSERT_TRUE(filter);
    const std::array<std::span<const double>, 3> inputs{reference::kSignalX, reference::kSignalY,
                                                        reference::kSignalZ};
    const std::array<std::span<const double>, 3> expected{
        reference::kFilteredX, reference::kFilteredY, reference::kFilteredZ};
    std::array<std::vector<double>, 3> outputs;
    for (std::size_t block = 0; block < 2; ++block) {
        for (std::size_t c = 0; c < 3; ++c) {
            const Block in = BlockOf(inputs[c], block);
            Block out{};
            // Channel values 0, 1 and 2 are taken as X, Y and Z in that order.
            FilterBlockChannel(filter, static_cast<Channel>(c), in, out);
            outputs[c].insert(outputs[c].end(), out.begin(), out.end());
        }
    }
    for (std::size_t c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        ExpectNear(outputs[c], expected[c]);
    }
}

TEST(BlockFilter, FilteringAllChannelsAtOnceGivesTheSameValues) {
    const FilterHandle single = CreateBlockFilter();
    const FilterHandle together = CreateBlockFilter();
    for (std::size_t block = 0; block < 2; ++block) {
        const std::array<Block, 3> inputs{BlockOf(reference::kSignalX, block),
                                          BlockOf(reference::kSignalY, block),
                                          BlockOf(reference::kSignalZ, block)};
        // Each sample takes kInterleavedStride slots, with the channels at offsets 0 to 2;
        // FilterBlock filters the buffer in place.
        std::array<double, kBlockLength * kInterleavedStride> interleaved{};
        for (std::size_t n = 0; n < kBlockLength; ++n) {
            for (std::size_t c = 0; c < 3; ++c)
                interleaved[n * kInterleavedStride + c] = inputs[c][n];
        }
        FilterBlock(together, interleaved);
        for (std::size_t c = 0; c < 3; ++c) {
            Block expected{};
            // The second handle filters the same blocks one channel at a time; both handles carry
            // state over the two blocks, so the equality also covers the second block.
            FilterBlockChannel(single, static_cast<Channel>(c), inputs[c], expected);
            for (std::size_t n = 0; n < kBlockLength; ++n)
                ASSERT_EQ(interleaved[n * kInterleavedStride + c], expected[n]) << c << " " << n;
        }
    }
}

TEST(BlockFilter, StartsAfreshAfterAReset) {
    const FilterHandle filter = CreateBlockFilter();
    const Block first = BlockOf(reference::kSignalY, 0);
    Block out{};
    // Channel X is given two blocks of state before the reset.
    FilterBlockChannel(filter, Channel::X, BlockOf(reference::kSignalX, 0), out);
    FilterBlockChannel(filter, Channel::X, BlockOf(reference::kSignalX, 1), out);
    ResetBlockFilter(filter);
    FilterBlockChannel(filter, Channel::X, first, out);
    // After the reset, Y's first block on channel X must give the start of kFilteredY, so nothing
    // of the earlier X input may remain.
    ExpectNear(out, std::span(reference::kFilteredY).first(kBlockLength));
}

TEST(BlockFilter, WithoutADescriptorBlocksPassUnfiltered) {
    FilterHandle filter = CreateBlockFilter();
    // Once released the handle tests false, and filtering copies the block through unchanged.
    ReleaseBlockFilter(filter);
    EXPECT_FALSE(filter);
    const Block in = BlockOf(reference::kSignalZ, 0);
    Block out{};
    FilterBlockChannel(filter, Channel::Z, in, out);
    EXPECT_EQ(out, in);
    ResetBlockFilter(filter); // harmless without a descriptor
}

TEST(AmplitudeSpectrum, MatchesTheReference) {
    // One amplitude per bin, up to half the block length.
    std::array<double, kBlockLength / 2> amplitudes{};
    AmplitudeSpectrum(reference::kSpectrumInput, amplitudes);
    ExpectNear(amplitudes, reference::kSpectrumAmplitudes);
}

TEST(AmplitudeSpectrum, GivesTheRmsOfASineInItsBin) {
    std::array<double, 64> samples;
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 3.0 * std::sin(2.0 * std::numbers::pi * 5.0 * double(i) / 64.0) + 1.0;
    std::array<double, 32> amplitudes{};
    AmplitudeSpectrum(samples, amplitudes);
    EXPECT_NEAR(amplitudes[0], 1.0, 1e-12);
    EXPECT_NEAR(amplitudes[5], 3.0 / std::numbers::sqrt2, 1e-12);
    EXPECT_NEAR(amplitudes[6], 0.0, 1e-12);
}

// Only x carries the sine, sampled at 3200 per second; y and z are the constants 1 and -0.5.
std::array<TriggerSample, kBlockLength> SineBlock(double frequency, double amplitude) {
    std::array<TriggerSample, kBlockLength> block{};
    for (std::size_t i = 0; i < kBlockLength; ++i) {
        block[i].x = static_cast<float>(
            amplitude * std::sin(2.0 * std::numbers::pi * frequency * double(i) / 3200.0));
        block[i].y = 1.0F;
        block[i].z = -0.5F;
    }
    return block;
}

TEST(ComputePeakFrequencies, FindsTheToneOfEachChannel) {
    struct Case {
        double frequency;
        float expected;
    };
    // 100 and 1593.75 are 16 and 255 times 6.25, so every tone is a whole multiple of the lowest;
    // each result is compared exactly as a float.
    for (const Case& c : {Case{100.0, 100.0F}, Case{1593.75, 1593.75F}, Case{6.25, 6.25F}}) {
        const auto peaks = ComputePeakFrequencies(SineBlock(c.frequency, 2.0));
        EXPECT_EQ(peaks.x, c.expected) << c.frequency;
        EXPECT_EQ(peaks.y, 0.0F) << "a constant channel peaks at its constant part";
        EXPECT_EQ(peaks.z, 0.0F);
    }
}

TEST(ComputePeakFrequencies, TheConstantPartWinsWhenItIsLargest) {
    // A 0.1 sine over an offset of 1: the offset's amplitude of 1 beats the sine's RMS of about
    // 0.071, so the peak is at 0.
    auto block = SineBlock(100.0, 0.1);
    for (auto& sample : block)
        sample.x += 1.0F;
    EXPECT_EQ(ComputePeakFrequencies(block).x, 0.0F);
}

TEST(PeakBin, TheLowestBinWinsATieAndOnlyBinsBelow256Count) {
    // Bins 7 and 9 tie at 2.0 and 7 wins; bin 280 is larger at 5.0 but is ignored; 256 zeros give
    // bin 0.
    std::vector<double> amplitudes(300, 0.0);
    amplitudes[7] = 2.0;
    amplitudes[9] = 2.0;
    amplitudes[280] = 5.0;
    EXPECT_EQ(PeakBin(amplitudes), 7U);
    EXPECT_EQ(PeakBin(std::vector<double>(256, 0.0)), 0U);
}

} // namespace
} // namespace joltscope
