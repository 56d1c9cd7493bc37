#include "core/analysis/iir_cascade.h"

#include <algorithm>
#include <cassert>

#include "core/common/vector_clones.h"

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

// One step of a section in direct form II transposed, for a scalar or for vector lanes.
template <typename Value>
[[gnu::always_inline]] inline Value Step(const SecondOrderSection& s, Value& z0, Value& z1,
                                         Value x) {
    const Value y = s.b0 * x + z0;
    z0 = (s.b1 * x + z1) - s.a1 * y;
    z1 = s.b2 * x - s.a2 * y;
    return y;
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
        for (std::size_t i = 0; i < sections_.size(); ++i)
            value = Step(sections_[i], state_[i][0], state_[i][1], value);
        output[n] = value;
    }
}

void IirCascade::ProcessLaneByLane(std::span<IirCascade* const> cascades,
                                   std::span<double> interleaved) {
    std::vector<double> signal(interleaved.size() / kLanes);
    for (std::size_t lane = 0; lane < cascades.size(); ++lane) {
        for (std::size_t n = 0; n < signal.size(); ++n)
            signal[n] = interleaved[n * kLanes + lane];
        cascades[lane]->Process(signal, signal);
        for (std::size_t n = 0; n < signal.size(); ++n)
            interleaved[n * kLanes + lane] = signal[n];
    }
}

// Runs sections over interleaved lanes with every state in a register: Count is fixed, so
// the loop over sections unrolls.
template <std::size_t Count, typename Lanes>
[[gnu::always_inline]] inline void RunLanes(const SecondOrderSection* sections, Lanes* z0,
                                            Lanes* z1, double* data, std::size_t length) {
    Lanes state0[Count], state1[Count];
    for (std::size_t i = 0; i < Count; ++i) {
        state0[i] = z0[i];
        state1[i] = z1[i];
    }
    for (std::size_t n = 0; n < length; ++n) {
        Lanes value;
        __builtin_memcpy(&value, data + n * sizeof(Lanes) / sizeof(double), sizeof value);
        for (std::size_t i = 0; i < Count; ++i)
            value = Step(sections[i], state0[i], state1[i], value);
        __builtin_memcpy(data + n * sizeof(Lanes) / sizeof(double), &value, sizeof value);
    }
    for (std::size_t i = 0; i < Count; ++i) {
        z0[i] = state0[i];
        z1[i] = state1[i];
    }
}

// Built for the baseline processor and, where the processor has them, for 256-bit vector
// instructions, chosen when the program starts. Every lane rounds as scalar code does, so
// both give the same values.
JOLTSCOPE_VECTOR_CLONES void
IirCascade::ProcessInterleaved(std::span<IirCascade* const> cascades,
                               std::span<double> interleaved) {
    using Lanes = double __attribute__((vector_size(kLanes * sizeof(double))));
    assert(!cascades.empty() && cascades.size() <= kLanes && interleaved.size() % kLanes == 0);
    const auto& sections = cascades[0]->sections_;
    const std::size_t count = sections.size();
    if (count > kMaxInterleavedSections) {
        ProcessLaneByLane(cascades, interleaved);
        return;
    }
    Lanes z0[kMaxInterleavedSections] = {};
    Lanes z1[kMaxInterleavedSections] = {};
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t lane = 0; lane < cascades.size(); ++lane) {
            z0[i][lane] = cascades[lane]->state_[i][0];
            z1[i][lane] = cascades[lane]->state_[i][1];
        }
    }
    const std::size_t length = interleaved.size() / kLanes;
    double* data = interleaved.data();
    switch (count) {
    case 1:
        RunLanes<1>(sections.data(), z0, z1, data, length);
        break;
    case 2: // the block filter: a 4th-order design
        RunLanes<2>(sections.data(), z0, z1, data, length);
        break;
    case 3:
        RunLanes<3>(sections.data(), z0, z1, data, length);
        break;
    default:
        static_assert(kMaxInterleavedSections == 4);
        RunLanes<4>(sections.data(), z0, z1, data, length);
        break;
    }
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t lane = 0; lane < cascades.size(); ++lane)
            cascades[lane]->state_[i] = {z0[i][lane], z1[i][lane]};
    }
}

} // namespace joltscope
