// Time of day of a sample, to the second, and the two operations every comparison of
// sample times uses.
#pragma once

#include <cstdint>

namespace joltscope {

// The hour may pass 23: advancing 23:59:59 by one second gives 24:00:00.
struct TimeOfDay {
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t second = 0;

    bool operator==(const TimeOfDay&) const = default;
};

// a - b in seconds, signed.
constexpr int TimeOfDayDiff(TimeOfDay a, TimeOfDay b) {
    return (a.hour - b.hour) * 3600 + (a.minute - b.minute) * 60 + (a.second - b.second);
}

// One second later, carried into minute and hour; the hour does not wrap.
constexpr TimeOfDay AddOneSecond(TimeOfDay time) {
    if (time.second != 59) {
        ++time.second;
        return time;
    }
    time.second = 0;
    if (time.minute == 59) {
        time.minute = 0;
        ++time.hour;
    } else {
        ++time.minute;
    }
    return time;
}

} // namespace joltscope
