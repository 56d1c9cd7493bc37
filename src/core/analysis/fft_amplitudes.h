// Single-sided RMS amplitude spectrum of a real signal, over FFTW.
#pragma once

#include <span>

namespace joltscope {

// Amplitudes of the bins 0 to N/2 - 1 of the N samples, no window: bin 0 is |X0| / N (the
// constant part), bin k is sqrt(2) |Xk| / N. N must be even and amplitudes hold N/2 values.
// Safe to call from several threads at once.
void AmplitudeSpectrum(std::span<const double> samples, std::span<double> amplitudes);

} // namespace joltscope
