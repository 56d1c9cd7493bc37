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

// Milliseconds from the first midnight; a day later is one more.
constexpr double InstantOfMilliseconds(std::uint64_t milliseconds) {
    return static_cast<double>(milliseconds) / kMillisecondsPerDay;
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

// An instant of a chart that runs on over midnight, as its day (midnights passed since the
// recording's first day) and its time of day.
struct DayAndClock {
    int day = 0;
    ClockTime clock; // hours 0 to 23

    bool operator==(const DayAndClock&) const = default;
};

DayAndClock DayAndClockOfInstant(double instant);

// The day marker of a day after the first: "+1d", "+2d" ...; empty for the first day.
std::string DayMarker(int day);

} // namespace joltscope
