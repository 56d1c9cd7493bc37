// The shock response spectrum of an event: the largest absolute acceleration a single-degree-
// of-freedom system of each natural frequency reaches when the event shakes its base.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "core/shocks/shock_event.h"

namespace joltscope {

class FileDesign;

struct ShockResponseSpectrum {
    std::vector<double> frequenciesHz;                 // natural frequencies, ascending
    std::array<std::vector<double>, 3> acceleration;   // maximax absolute acceleration, g: X, Y, Z
    std::array<std::vector<double>, 3> pseudoVelocity; // acceleration · g / (2πf), m/s

    bool operator==(const ShockResponseSpectrum&) const = default;
};

inline constexpr double kSrsLowestHz = 2.0;
inline constexpr double kSrsHighestHz = 400.0; // the block filter removes what lies above
inline constexpr double kDefaultQ = 10.0;

// The 1/6-octave series 2·2^(k/6) Hz from 2 Hz up to 400 Hz.
std::vector<double> SrsNaturalFrequencies();

// The ramp-invariant recursive filter of one natural frequency (Smallwood): the response y
// to base acceleration x is y[n] = b0·x[n] + b1·x[n-1] + b2·x[n-2] + a1·y[n-1] - a2·y[n-2].
struct SrsFilter {
    double b0 = 0, b1 = 0, b2 = 0;
    double a1 = 0, a2 = 0;
};
SrsFilter MakeSrsFilter(double naturalHz, double q, double sampleRate);

// Samples taken after the event's end, at rest, so that the free ringing of the lowest
// frequency counts: one period of it, rounded up.
std::size_t SrsTailSamples(double lowestHz, double sampleRate);

// The SRS of the event's acceleration minus its resting level, per axis, at the natural
// frequencies of SrsNaturalFrequencies().
ShockResponseSpectrum ComputeShockResponseSpectrum(const FileDesign& design,
                                                   const ShockEvent& event, double q = kDefaultQ);
// The same at the given natural frequencies.
ShockResponseSpectrum ComputeShockResponseSpectrum(const FileDesign& design,
                                                   const ShockEvent& event,
                                                   std::vector<double> frequenciesHz, double q);

} // namespace joltscope
