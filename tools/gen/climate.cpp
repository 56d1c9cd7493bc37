/*
 * Models the cargo-space climate: temperature is a base plus two sine swings, one over hours and
 * one over minutes, and humidity is its own base minus 2.5 points per degree above the base
 * temperature, plus a third swing. All the constants are drawn once in the constructor from the
 * RandomSource, so the same random state always gives the same climate at every second.
 */
#include "gen/climate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace joltscope::gen {
namespace {

// Humidity points lost per degree of warming.
constexpr double kPercentPerDegree = 2.5;

} // namespace

double Climate::Swing::At(std::uint32_t second) const {
    // One full cycle per periodSeconds, shifted by phase, with peaks of plus and minus amplitude.
    return amplitude * std::sin(2 * std::numbers::pi * second / periodSeconds + phase);
}

Climate::Climate(RandomSource& random)
    : baseCelsius_(random.Uniform(12, 28))
    , slowCelsius_{random.Uniform(2, 6), random.Uniform(3, 8) * 3600,
                   random.Uniform(0, 2 * std::numbers::pi)}
    , fastCelsius_{random.Uniform(0.3, 1.2), random.Uniform(10, 40) * 60,
                   random.Uniform(0, 2 * std::numbers::pi)}
    , basePercent_(random.Uniform(35, 70))
    , percent_{random.Uniform(1, 4), random.Uniform(20, 90) * 60,
               random.Uniform(0, 2 * std::numbers::pi)} {}

double Climate::Celsius(std::uint32_t second) const {
    return baseCelsius_ + slowCelsius_.At(second) + fastCelsius_.At(second);
}

std::int8_t Climate::Temperature(std::uint32_t second) const {
    // Rounded to whole degrees and held to -40..85 before the narrowing cast, so it always fits
    // the int8 the recorder stores.
    return static_cast<std::int8_t>(std::clamp(std::lround(Celsius(second)), -40L, 85L));
}

std::int8_t Climate::Humidity(std::uint32_t second) const {
    // With a base of 50 % and air 4 degrees above its base, this gives 50 - 2.5 * 4 = 40, before
    // the humidity swing is added.
    const double percent =
        basePercent_ - kPercentPerDegree * (Celsius(second) - baseCelsius_) + percent_.At(second);
    // Held to 0..100 so the swing can never give an impossible percentage.
    return static_cast<std::int8_t>(std::clamp(std::lround(percent), 0L, 100L));
}

} // namespace joltscope::gen
