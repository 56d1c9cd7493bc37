/*
 * Turns chart instants (days held as doubles) into clock times and labels: the instant is rounded
 * to whole milliseconds and split into hours, minutes, seconds and milliseconds.
 * DayAndClockOfInstant then folds whole days out of the hours, and DayMarker names those days.
 */
#include "core/display/instant.h"

#include <cmath>
#include <cstdio>

namespace joltscope {

ClockTime ClockTimeOfInstant(double instant) {
    const double milliseconds = std::round(instant * kMillisecondsPerDay);
    // Negative, zero and NaN instants all fail this test and read as 0:00:00.000.
    if (!(milliseconds > 0.0)) {
        return {};
    }
    // Far beyond any recording; kept finite so the conversion below stays defined.
    const auto total = static_cast<std::int64_t>(std::fmin(milliseconds, 1e15));
    return ClockTime{static_cast<int>(total / 3'600'000), static_cast<int>(total / 60'000 % 60),
                     static_cast<int>(total / 1000 % 60), static_cast<int>(total % 1000)};
}

std::string FormatClock(const ClockTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    return text;
}

DayAndClock DayAndClockOfInstant(double instant) {
    ClockTime clock = ClockTimeOfInstant(instant);
    const int day = clock.hour / 24;
    clock.hour %= 24;
    return {day, clock};
}

std::string DayMarker(int day) {
    return day > 0 ? "+" + std::to_string(day) + "d" : std::string();
}

} // namespace joltscope
