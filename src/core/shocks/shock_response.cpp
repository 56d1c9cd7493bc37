/*
 * Computes the shock response spectrum of one event with one second-order recursive filter per
 * natural frequency. Each filter runs over the event's samples less their resting level, then over
 * a quiet tail, and keeps its largest absolute response per channel. Frequencies step by a sixth
 * of an octave from kSrsLowestHz up to kSrsHighestHz. Pseudo-velocity is derived from each peak
 * acceleration after converting g to m/s².
 */
#include "core/shocks/shock_response.h"

#include <cmath>
#include <numbers>
#include <span>

#include "core/recordings/file_design.h"

namespace joltscope {
namespace {

// Six natural frequencies fall in each doubling of frequency.
constexpr int kStepsPerOctave = 6;

// Runs every filter over the samples of one event, each channel less its resting level, then
// over tailSamples of rest, and keeps the largest |response| of each filter and channel. The
// filters of one channel advance side by side, so the inner loop runs over frequencies.
std::array<std::vector<double>, 3> MaximaxResponses(std::span<const SrsFilter> filters,
                                                    std::span<const TriggerSample> samples,
                                                    const AxisValues& rest,
                                                    std::size_t tailSamples) {
    const std::size_t count = filters.size();
    // Coefficients are copied into separate arrays so the per-sample loop reads each one
    // contiguously across filters.
    std::vector<double> b0(count), b1(count), b2(count), a1(count), a2(count);
    for (std::size_t f = 0; f < count; ++f) {
        b0[f] = filters[f].b0;
        b1[f] = filters[f].b1;
        b2[f] = filters[f].b2;
        a1[f] = filters[f].a1;
        a2[f] = filters[f].a2;
    }
    const std::array<double, 3> rests{rest.x, rest.y, rest.z};
    std::array<std::vector<double>, 3> largest;
    for (int c = 0; c < 3; ++c) {
        // Filter state and peaks restart at zero for each channel, so the three channels are
        // independent runs.
        std::vector<double> y1(count, 0.0), y2(count, 0.0), top(count, 0.0);
        double x1 = 0, x2 = 0;
        const auto step = [&](double x) {
            for (std::size_t f = 0; f < count; ++f) {
                // Each output depends on the current and two previous inputs and on two previous
                // outputs; a1 is added and a2 subtracted, matching the signs MakeSrsFilter
                // returns.
                const double y =
                    b0[f] * x + b1[f] * x1 + b2[f] * x2 + a1[f] * y1[f] - a2[f] * y2[f];
                y2[f] = y1[f];
                y1[f] = y;
                top[f] = std::max(top[f], std::abs(y));
            }
            x2 = x1;
            x1 = x;
        };
        for (const TriggerSample& sample : samples)
            step(ChannelValue(sample, c) - rests[c]);
        for (std::size_t n = 0; n < tailSamples; ++n)
            step(0.0);
        largest[c] = std::move(top);
    }
    return largest;
}

} // namespace

std::vector<double> SrsNaturalFrequencies() {
    std::vector<double> frequencies;
    for (int k = 0;; ++k) {
        // The k-th frequency is the lowest times 2^(k/6), so k = 6 gives twice the lowest.
        const double hertz = kSrsLowestHz * std::exp2(static_cast<double>(k) / kStepsPerOctave);
        // The small tolerance keeps the highest frequency when rounding puts the exact step a hair
        // above it.
        if (hertz > kSrsHighestHz * (1 + 1e-9))
            break;
        frequencies.push_back(hertz);
    }
    return frequencies;
}

SrsFilter MakeSrsFilter(double naturalHz, double q, double sampleRate) {
    const double omega = 2 * std::numbers::pi * naturalHz;
    // The damping ratio comes from Q: Q = 10 gives 0.05.
    const double damping = 1 / (2 * q);
    const double interval = 1 / sampleRate;
    const double e = std::exp(-damping * omega * interval);
    // This is the damped angular frequency times the interval; it needs damping below 1, that is q
    // above 0.5, or the square root is taken of a negative number.
    const double k = omega * std::sqrt(1 - damping * damping) * interval;
    const double c = e * std::cos(k);
    const double sOverK = e * std::sin(k) / k;
    return {1 - sOverK, 2 * (sOverK - c), e * e - sOverK, 2 * c, e * e};
}

std::size_t SrsTailSamples(double lowestHz, double sampleRate) {
    // One period of the lowest frequency, rounded up: at 3200 samples per second and a lowest
    // frequency of 10 Hz, that is 320 samples.
    return static_cast<std::size_t>(std::ceil(sampleRate / lowestHz));
}

ShockResponseSpectrum ComputeShockResponseSpectrum(const FileDesign& design,
                                                   const ShockEvent& event, double q) {
    return ComputeShockResponseSpectrum(design, event, SrsNaturalFrequencies(), q);
}

ShockResponseSpectrum ComputeShockResponseSpectrum(const FileDesign& design,
                                                   const ShockEvent& event,
                                                   std::vector<double> frequenciesHz, double q) {
    ShockResponseSpectrum spectrum;
    spectrum.frequenciesHz = std::move(frequenciesHz);
    // An empty frequency list returns a spectrum with empty acceleration and velocity.
    if (spectrum.frequenciesHz.empty())
        return spectrum;
    std::vector<SrsFilter> filters;
    for (const double hertz : spectrum.frequenciesHz)
        filters.push_back(MakeSrsFilter(hertz, q, kTriggerSampleRate));
    const Burst& first = design.GetBursts()[event.firstBurst];
    // The samples start at the event's first burst and span sampleCount, the same range
    // FindShockEvents measured.
    const auto samples = design.GetTriggerSamples().subspan(first.firstSample, event.sampleCount);
    spectrum.acceleration =
        MaximaxResponses(filters, samples, event.restingLevel,
                         SrsTailSamples(spectrum.frequenciesHz.front(), kTriggerSampleRate));
    for (int c = 0; c < 3; ++c) {
        std::vector<double>& velocity = spectrum.pseudoVelocity[c];
        for (std::size_t f = 0; f < spectrum.frequenciesHz.size(); ++f)
            velocity.push_back(spectrum.acceleration[c][f] * kStandardGravity /
                               (2 * std::numbers::pi * spectrum.frequenciesHz[f]));
    }
    return spectrum;
}

} // namespace joltscope
