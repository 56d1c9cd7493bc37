// Days of a recording that runs over midnight. The recorder's clock gives only the time of
// day, so the midnights passed are counted over the records in file order; the charts place
// every entry by its time of day plus its day, so that a trip of several days runs from its
// start to its end. Lists, selections and exports keep the time of day alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/recordings/time_of_day.h"

namespace joltscope {

// A record whose time of day lies more than this before the previous record's starts a new
// day; smaller steps back (the repeated seconds of bursts, a clock set back a little) do not.
inline constexpr int kNewDayStepBackSeconds = 12 * 3600;
inline constexpr std::int64_t kSecondsPerClockDay = 86'400;

constexpr int SecondsOfDay(TimeOfDay time) {
    return (time.hour * 60 + time.minute) * 60 + time.second;
}

// Seconds from the first midnight of the recording to `time` on `day` (day 0 is the first).
constexpr std::int64_t RecordingSeconds(TimeOfDay time, std::uint32_t day) {
    return day * kSecondsPerClockDay + SecondsOfDay(time);
}

// Counts midnights over the times of records told in file order.
class DayCounter {
public:
    // The day of the next record, which has `time`.
    constexpr std::uint32_t Count(TimeOfDay time) {
        const int seconds = SecondsOfDay(time);
        if (counted_ && previousSeconds_ - seconds > kNewDayStepBackSeconds)
            ++day_;
        counted_ = true;
        previousSeconds_ = seconds;
        return day_;
    }

private:
    std::uint32_t day_ = 0;
    int previousSeconds_ = 0;
    bool counted_ = false;
};

// The days of the entries of a list, kept only where the day changes: a trip of days over
// millions of entries costs a few values.
class EntryDays {
public:
    // Entries are told in list order, each position once.
    void Add(std::size_t position, std::uint32_t day);
    // The day of the entry at `position` (0 before the first entry told).
    std::uint32_t DayAt(std::size_t position) const;
    // The day of the last entry told.
    std::uint32_t LastDay() const { return changes_.empty() ? 0 : changes_.back().day; }

private:
    struct Change {
        std::size_t position = 0; // the first entry of the day
        std::uint32_t day = 0;
    };
    std::vector<Change> changes_;
};

} // namespace joltscope
