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

    const std::vector<SecondOrderSection>& Sections() const { return sections_; }
    // The steady state per section and unit input (two delay values per section).
    const std::vector<std::array<double, 2>>& UnitSteadyState() const { return unitSteadyState_; }

private:
    std::vector<SecondOrderSection> sections_;
    std::vector<std::array<double, 2>> unitSteadyState_;
    std::vector<std::array<double, 2>> state_;
};

} // namespace joltscope
