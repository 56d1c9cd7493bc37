// A cascade of second-order sections run in double precision, direct form II transposed.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/analysis/butterworth.h"

namespace joltscope {

class IirCascade {
public:
    explicit IirCascade(std::vector<SecondOrderSection> sections);

    // Clears the state, as for an input that was zero for ever.
    void ResetToZero();
    // Sets the state that a constant input of this value would have settled to, so a signal
    // starting at that value passes without a start-up transient.
    void ResetToSteadyState(double input);
    // Filters input into output (which may be the same array), carrying the state on.
    void Process(std::span<const double> input, std::span<double> output);
    // Filters up to kLanes signals in place, stored interleaved (value n of signal k at index
    // n * kLanes + k), each with its own cascade of the same sections; lanes beyond the
    // cascades given hold unspecified values afterwards. Same values as Process on each
    // signal alone, but the signals share the processor's vector lanes.
    static constexpr std::size_t kLanes = 4;
    static void ProcessInterleaved(std::span<IirCascade* const> cascades,
                                   std::span<double> interleaved);

    const std::vector<SecondOrderSection>& Sections() const { return sections_; }
    // The steady state per section and unit input (two delay values per section).
    const std::vector<std::array<double, 2>>& UnitSteadyState() const { return unitSteadyState_; }

private:
    // The state of this many sections stays in registers while signals run interleaved; longer
    // cascades take each signal on its own.
    static constexpr std::size_t kMaxInterleavedSections = 4;
    static void ProcessLaneByLane(std::span<IirCascade* const> cascades,
                                  std::span<double> interleaved);

    std::vector<SecondOrderSection> sections_;
    std::vector<std::array<double, 2>> unitSteadyState_;
    std::vector<std::array<double, 2>> state_;
};

} // namespace joltscope
