// Temperature and humidity in the cargo space over a trip: a slow swing over hours, a faster
// one over minutes, humidity falling as the air warms.
#pragma once

#include <cstdint>

#include "gen/random_source.h"

namespace joltscope::gen {

class Climate {
public:
    explicit Climate(RandomSource& random);

    // Values at a second from the start of the recording, whole degrees and percent as the
    // recorder stores them.
    std::int8_t Temperature(std::uint32_t second) const;
    std::int8_t Humidity(std::uint32_t second) const;

private:
    struct Swing {
        double amplitude;
        double periodSeconds;
        double phase;
        double At(std::uint32_t second) const;
    };

    double Celsius(std::uint32_t second) const;

    double baseCelsius_;
    Swing slowCelsius_;
    Swing fastCelsius_;
    double basePercent_;
    Swing percent_;
};

} // namespace joltscope::gen
