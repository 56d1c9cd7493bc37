// The trigger samples of an exact shock: rest, a clean half sine along one axis, rest again.
#pragma once

#include <cstdint>

#include "gen/acceleration.h"
#include "gen/recording_plan.h"

namespace joltscope::gen {

class ExactShockBurst {
public:
    // gravity is the resting sensor's reading.
    ExactShockBurst(const ExactPulse& pulse, Acceleration gravity);

    // Acceleration of sample i of the burst, at i / 3200 s.
    Acceleration At(std::uint32_t i) const;

private:
    ExactPulse pulse_;
    Acceleration gravity_;
    Acceleration axis_;
};

} // namespace joltscope::gen
