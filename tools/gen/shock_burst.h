// The trigger samples of one shock: a damped half-sine impact (sometimes followed by a
// rebound), the structure ringing after it, the vehicle's vibration and sensor noise, on top
// of gravity.
#pragma once

#include <array>
#include <complex>
#include <cstdint>

#include "gen/acceleration.h"
#include "gen/random_source.h"

namespace joltscope::gen {

struct ShockStrength {
    double triggerG;  // the recorder's trigger value: impacts exceed it
    bool exceedRange; // peaks of 12 to 40 g instead of staying within ±16 g
};

class ShockBurst {
public:
    // Draws the shock's shape from shapeSeed; gravity is the resting sensor's reading.
    ShockBurst(std::uint64_t shapeSeed, ShockStrength strength, Acceleration gravity);

    // Acceleration of the next trigger sample, 1/3200 s after the previous one.
    Acceleration Next();

private:
    struct Impact {
        std::uint32_t start = 0;        // sample index
        std::uint32_t pulseSamples = 1; // duration of the half sine
        double peakG = 0;
    };

    double Pulse();

    RandomSource random_;
    Acceleration gravity_;
    Acceleration impactDirection_;
    std::array<Impact, 2> impacts_{}; // the impact and a rebound, which may be absent (peak 0)
    double ringShare_;                // ringing amplitude as a share of the impact's peak
    // Ringing and vibration run as rotating, shrinking phasors: one multiplication per sample.
    std::complex<double> ring_{0, 0};
    std::complex<double> ringStep_;
    Acceleration vibrationDirection_;
    std::complex<double> vibration_;
    std::complex<double> vibrationStep_;
    std::uint32_t index_ = 0;
};

} // namespace joltscope::gen
