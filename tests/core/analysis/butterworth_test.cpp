/*
 * Compares DesignButterworth's second-order sections against reference tables, coefficient by
 * coefficient, at a 3200 sample rate. The cases are a low-pass, an odd-order high-pass, a
 * band-pass and a band-stop. A further test checks that arguments which describe no filter give an
 * empty design.
 */
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "core/analysis/butterworth.h"
#include "reference_vectors.h"

namespace joltscope {
namespace {

constexpr double kTolerance = 1e-9;

// Each reference table holds six values per section, so its length is six times the section count.
struct DesignCase {
    const char* name;
    FilterType type;
    int order;
    double firstCutoff;
    double secondCutoff;
    std::span<const double> expected; // rows b0 b1 b2 a0 a1 a2
};

class ButterworthDesign : public ::testing::TestWithParam<DesignCase> {};

TEST_P(ButterworthDesign, MatchesTheReferenceSections) {
    const DesignCase& c = GetParam();
    const auto sections = DesignButterworth(c.type, c.order, 3200.0, c.firstCutoff, c.secondCutoff);
    // The count is checked first, so a design with the wrong number of sections fails here instead
    // of indexing past the table.
    ASSERT_EQ(sections.size() * 6, c.expected.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const double* row = &c.expected[i * 6];
        SCOPED_TRACE(i);
        EXPECT_NEAR(sections[i].b0, row[0], kTolerance);
        EXPECT_NEAR(sections[i].b1, row[1], kTolerance);
        EXPECT_NEAR(sections[i].b2, row[2], kTolerance);
        // The reference rows are normalized to a0 = 1, which lets a1 and a2 be compared with the
        // sections directly.
        EXPECT_EQ(row[3], 1.0);
        EXPECT_NEAR(sections[i].a1, row[4], kTolerance);
        EXPECT_NEAR(sections[i].a2, row[5], kTolerance);
    }
}

// The name callback gives test names such as
// EveryResponseType/ButterworthDesign.MatchesTheReferenceSections/LowPass.
INSTANTIATE_TEST_SUITE_P(EveryResponseType, ButterworthDesign,
                         ::testing::Values(DesignCase{"LowPass", FilterType::LowPass, 4, 400.0,
                                                      800.0, reference::kLowPass4At400},
                                           DesignCase{"HighPassOddOrder", FilterType::HighPass, 3,
                                                      250.0, 0.0, reference::kHighPass3At250},
                                           DesignCase{"BandPass", FilterType::BandPass, 4, 400.0,
                                                      800.0, reference::kBandPass4From400To800},
                                           DesignCase{"BandStop", FilterType::BandStop, 2, 300.0,
                                                      900.0, reference::kBandStop2From300To900}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ButterworthDesign, RefusesArgumentsThatMakeNoFilter) {
    // In turn these are: order 0, a cutoff at 1600 (half the sample rate), a high-pass cutoff of
    // 0, band edges in the wrong order, and a band-stop edge above 1600.
    EXPECT_TRUE(DesignButterworth(FilterType::LowPass, 0, 3200.0, 400.0, 0.0).empty());
    EXPECT_TRUE(DesignButterworth(FilterType::LowPass, 4, 3200.0, 1600.0, 0.0).empty());
    EXPECT_TRUE(DesignButterworth(FilterType::HighPass, 4, 3200.0, 0.0, 0.0).empty());
    EXPECT_TRUE(DesignButterworth(FilterType::BandPass, 4, 3200.0, 800.0, 400.0).empty());
    EXPECT_TRUE(DesignButterworth(FilterType::BandStop, 4, 3200.0, 400.0, 1700.0).empty());
}

} // namespace
} // namespace joltscope
