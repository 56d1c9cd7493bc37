#include "core/analysis/iir_cascade.h"

#include <cassert>

namespace joltscope {
namespace {

// Delay values of one section fed a constant 1 for ever, and its gain at zero frequency.
std::array<double, 2> SectionSteadyState(const SecondOrderSection& s) {
    // Solves the fixed point of the transposed direct form for input 1:
    // (1 + a1) z0 - z1 = b1 - a1 b0 and a2 z0 + z1 = b2 - a2 b0.
    const double rhs0 = s.b1 - s.a1 * s.b0;
    const double rhs1 = s.b2 - s.a2 * s.b0;
    const double z0 = (rhs0 + rhs1) / (1.0 + s.a1 + s.a2);
    return {z0, rhs1 - s.a2 * z0};
}

double SectionDcGain(const SecondOrderSection& s) {
    return (s.b0 + s.b1 + s.b2) / (1.0 + s.a1 + s.a2);
}

} // namespace

IirCascade::IirCascade(std::vector<SecondOrderSection> sections)
    : sections_(std::move(sections))
    , state_(sections_.size(), {0.0, 0.0}) {
    // Each section sees the constant output of the sections before it.
    double scale = 1.0;
    for (const SecondOrderSection& section : sections_) {
        const auto unit = SectionSteadyState(section);
        unitSteadyState_.push_back({scale * unit[0], scale * unit[1]});
        scale *= SectionDcGain(section);
    }
}

void IirCascade::ResetToZero() {
    for (auto& delays : state_)
        delays = {0.0, 0.0};
}

void IirCascade::ResetToSteadyState(double input) {
    for (std::size_t i = 0; i < state_.size(); ++i)
        state_[i] = {unitSteadyState_[i][0] * input, unitSteadyState_[i][1] * input};
}

void IirCascade::Process(std::span<const double> input, std::span<double> output) {
    assert(input.size() == output.size());
    for (std::size_t n = 0; n < input.size(); ++n) {
        double value = input[n];
        for (std::size_t i = 0; i < sections_.size(); ++i) {
            const SecondOrderSection& s = sections_[i];
            auto& z = state_[i];
            const double y = s.b0 * value + z[0];
            z[0] = s.b1 * value - s.a1 * y + z[1];
            z[1] = s.b2 * value - s.a2 * y;
            value = y;
        }
        output[n] = value;
    }
}

} // namespace joltscope
