#include "gen/exact_shock_burst.h"

#include <cmath>
#include <numbers>

namespace joltscope::gen {

ExactShockBurst::ExactShockBurst(const ExactPulse& pulse, Acceleration gravity)
    : pulse_(pulse)
    , gravity_(gravity)
    , axis_{pulse.axis == 0 ? 1.0 : 0.0, pulse.axis == 1 ? 1.0 : 0.0, pulse.axis == 2 ? 1.0 : 0.0} {
}

// Each pulse sample is taken in the middle of its interval, so the samples sum to the half
// sine's area: height · 2 · duration / π.
Acceleration ExactShockBurst::At(std::uint32_t i) const {
    if (i < pulse_.leadSamples || i - pulse_.leadSamples >= pulse_.pulseSamples)
        return gravity_;
    const double phase = (i - pulse_.leadSamples + 0.5) / pulse_.pulseSamples;
    return gravity_ + axis_ * (pulse_.heightG * std::sin(std::numbers::pi * phase));
}

} // namespace joltscope::gen
