// Butterworth IIR filter design as a cascade of second-order sections.
#pragma once

#include <vector>

namespace joltscope {

// Response types by the codes that recordings and callers use.
enum class FilterType : int { LowPass = 0, HighPass = 1, BandPass = 2, BandStop = 3 };

// One section, normalised so that a0 = 1:
// H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2).
struct SecondOrderSection {
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
};

// A digital Butterworth filter of the given order, made by the bilinear transform with the
// cut-offs pre-warped. Low- and high-pass use the first cut-off only; band-pass and band-stop
// span the first to the second. The sections, their order and the place of the gain (in the
// first section) follow the common pairing rule: poles nearest the unit circle go last, each
// with its nearest zeros. Empty when the arguments make no filter: order below 1, a cut-off
// outside (0, sampleRate / 2), or band edges that do not increase.
std::vector<SecondOrderSection> DesignButterworth(FilterType type, int order, double sampleRate,
                                                  double firstCutoff, double secondCutoff);

} // namespace joltscope
