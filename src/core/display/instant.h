// Times of day on the charts' time axes. An axis counts in days ("instants"): 12:00:00 is 0.5.
// Drawn samples keep their time as whole milliseconds of the day, which 32 bits hold exactly,
// hour 24 (reached by advancing 23:59:59) included.
#pragma once

#include <cstdint>
#include <string>

namespace joltscope {

inline constexpr double kSecondsPerDay = 86'400.0;
inline constexpr double kMillisecondsPerDay = 86'400'000.0;

constexpr std::uint32_t MillisecondsOfDay(int hour, int minute, int second, int millisecond = 0) {
    return static_cast<std::uint32_t>(((hour * 60 + minute) * 60 + second) * 1000 + millisecond);
}

constexpr double InstantOfMilliseconds(std::uint32_t millisecondsOfDay) {
    return millisecondsOfDay / kMillisecondsPerDay;
}

struct ClockTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const ClockTime&) const = default;
};

// The clock time of an instant to the nearest millisecond. Hours run on past 23 for instants
// of 1.0 and more; instants before midnight read as 0:00:00.000.
ClockTime ClockTimeOfInstant(double instant);

// "hh:mm:ss", two digits each.
std::string FormatClock(const ClockTime& time);

} // namespace joltscope
