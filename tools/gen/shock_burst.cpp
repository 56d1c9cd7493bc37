/*
 * Produces the trigger samples of one shock, reproducible from its seed. The constructor draws
 * every shape value from random_ in a fixed order: direction, impact, optional rebound, ringing,
 * then vibration. After that, each Next call draws only three noise values, so reordering any draw
 * changes every shock made from the same seed. Next adds gravity, the impact half sines and
 * ringing along impactDirection_, vibration along vibrationDirection_, and noise. It then advances
 * both phasors and index_. Pulse feeds ring_ at the moment each impact ends.
 */
#include "gen/shock_burst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gen/recording_options.h"

namespace joltscope::gen {
namespace {

constexpr double kNoiseG = 0.04;
constexpr double kTwoPi = 2 * std::numbers::pi;

// Phasor multiplier of an oscillation at hertz that decays with the given time constant.
std::complex<double> StepOf(double hertz, double decaySeconds) {
    // Each multiplication by the step shrinks the phasor by exp(-1/(decaySeconds·kTriggerRate)),
    // so it falls by a factor of e after decaySeconds. It turns by 2π·hertz/kTriggerRate radians;
    // at 100 Hz and 3200 samples per second that is one turn every 32 samples.
    return std::polar(std::exp(-1.0 / (decaySeconds * kTriggerRate)),
                      kTwoPi * hertz / kTriggerRate);
}

// Mostly vertical knocks from the road, sometimes a jolt along the floor (braking, a push).
Acceleration DrawImpactDirection(RandomSource& random) {
    // About 70% of shocks point nearly along z, and 80% of those point upward. The rest lie mostly
    // in the x–y plane at a random angle. Unit scales the tilted vector back to length 1.
    if (random.Chance(0.7)) {
        const double up = random.Chance(0.8) ? 1.0 : -1.0;
        return Acceleration{random.Uniform(-0.3, 0.3), random.Uniform(-0.3, 0.3), up}.Unit();
    }
    const double angle = random.Uniform(0, kTwoPi);
    return Acceleration{std::cos(angle), std::sin(angle), random.Uniform(-0.2, 0.2)}.Unit();
}

// An exceedRange shock ignores the trigger value. Otherwise, with triggerG 2.0, lowest is 2.5:
// peaks fall in 2.5 to 9 g, or in 9 to 15.5 g 15% of the time. With triggerG 10, lowest is 10.5,
// so the usual range narrows to 10.5 to 10.5.
double DrawPeak(RandomSource& random, ShockStrength strength) {
    if (strength.exceedRange)
        return random.Uniform(12, 40);
    const double lowest = std::min(strength.triggerG + 0.5, 14.0);
    if (random.Chance(0.15))
        return random.Uniform(std::max(lowest, 9.0), 15.5);
    return random.Uniform(lowest, std::max(lowest, 9.0));
}

} // namespace

ShockBurst::ShockBurst(std::uint64_t shapeSeed, ShockStrength strength, Acceleration gravity)
    : random_(shapeSeed)
    , gravity_(gravity)
    , impactDirection_(DrawImpactDirection(random_)) {
    Impact& impact = impacts_[0];
    impact.start = static_cast<std::uint32_t>(random_.Integer(4, 24)); // samples before the trigger
    impact.pulseSamples = static_cast<std::uint32_t>(random_.Integer(13, 51)); // 4 to 16 ms
    impact.peakG = DrawPeak(random_, strength);
    // Half the shocks get a rebound 256 to 1120 samples after the impact's start, as wide as the
    // impact and 30 to 60% of its height. Without one, impacts_[1] keeps peak 0 and Pulse skips
    // it.
    if (random_.Chance(0.5)) {
        Impact& rebound = impacts_[1];
        rebound.start = impact.start + static_cast<std::uint32_t>(random_.Integer(256, 1120));
        rebound.pulseSamples = impact.pulseSamples;
        rebound.peakG = impact.peakG * random_.Uniform(0.3, 0.6);
    }
    ringShare_ = random_.Uniform(0.25, 0.6);
    ringStep_ = StepOf(random_.Uniform(35, 140), random_.Uniform(0.02, 0.12));
    vibrationDirection_ =
        Acceleration{random_.Uniform(-0.3, 0.3), random_.Uniform(-0.3, 0.3), 1.0}.Unit();
    // Vibration starts at a drawn amplitude and phase, so it is present from the first sample.
    // ring_ starts at zero and gets energy only when an impact ends.
    vibration_ = std::polar(random_.Uniform(0.1, 0.5), random_.Uniform(0, kTwoPi));
    vibrationStep_ = StepOf(random_.Uniform(8, 30), random_.Uniform(0.5, 2.0));
}

// Half sines of the impacts; when one ends, its energy passes to the ringing.
double ShockBurst::Pulse() {
    double pulse = 0;
    for (const Impact& impact : impacts_) {
        if (impact.peakG == 0 || index_ < impact.start)
            continue;
        const std::uint32_t offset = index_ - impact.start;
        // The half sine is sampled at mid-points (offset + 0.5), so no sample lands on its zero
        // ends. With pulseSamples 13, offset 6 gives sin(π·6.5/13) = 1, the full peak.
        if (offset < impact.pulseSamples)
            pulse +=
                impact.peakG * std::sin(std::numbers::pi * (offset + 0.5) / impact.pulseSamples);
        // On an impact's last sample its share is added to ring_ as a real number. Because Next
        // reads the imaginary part, the ringing rises from zero like a sine instead of jumping.
        if (offset + 1 == impact.pulseSamples)
            ring_ += impact.peakG * ringShare_;
    }
    return pulse;
}

Acceleration ShockBurst::Next() {
    // ring_ is read before this sample's rotation, so energy added by Pulse on this sample shows
    // from the next one.
    const double alongImpact = Pulse() + ring_.imag();
    const Acceleration noise{random_.Gaussian() * kNoiseG, random_.Gaussian() * kNoiseG,
                             random_.Gaussian() * kNoiseG};
    const Acceleration sample =
        gravity_ + impactDirection_ * alongImpact + vibrationDirection_ * vibration_.imag() + noise;
    // The phasors and index_ advance only after the sample is composed, so the first call returns
    // index 0 with the starting vibration phase.
    ring_ *= ringStep_;
    vibration_ *= vibrationStep_;
    ++index_;
    return sample;
}

} // namespace joltscope::gen
