/*
 * Tests CheckTimeWindow, which judges a requested start and end time of day against a recording's
 * first and last time. A start after the end is refused before any range check. In a recording
 * within one day, a window that neither touches nor overlaps it is refused for holding no data;
 * touching either end counts. A recording whose end time lies before its start is taken to pass
 * midnight, and any ordered window is then accepted.
 */
#include <gtest/gtest.h>

#include "core/selection/time_window.h"

namespace joltscope {
namespace {

struct WindowCase {
    TimeOfDay start;
    TimeOfDay end;
    TimeWindowCheck check;
};

// Time fields are printed through int so that small integer fields show as numbers rather than
// characters.
void ExpectChecks(TimeOfDay recordingStart, TimeOfDay recordingEnd,
                  std::initializer_list<WindowCase> cases) {
    for (const WindowCase& c : cases) {
        EXPECT_EQ(CheckTimeWindow(c.start, c.end, recordingStart, recordingEnd), c.check)
            << int(c.start.hour) << ":" << int(c.start.minute) << ":" << int(c.start.second)
            << " to " << int(c.end.hour) << ":" << int(c.end.minute) << ":" << int(c.end.second);
    }
}

TEST(CheckTimeWindow, ARecordingWithinOneDayRefusesWindowsBesideIt) {
    using enum TimeWindowCheck;
    // Recording 8:00:00 to 9:30:00: windows ending exactly at 8:00:00 or starting exactly at
    // 9:30:00 still hold data, while one second further does not.
    ExpectChecks({8, 0, 0}, {9, 30, 0},
                 {
                     {{0, 0, 0}, {23, 59, 59}, Accepted},
                     {{9, 30, 0}, {10, 0, 0}, Accepted}, // starts at the recording's end
                     {{9, 30, 1}, {10, 0, 0}, NoDataInWindow},
                     {{7, 0, 0}, {7, 59, 59}, NoDataInWindow},
                     {{7, 0, 0}, {8, 0, 0}, Accepted},
                     {{8, 15, 0}, {8, 15, 0}, Accepted}, // one second
                     {{12, 0, 0}, {11, 59, 59}, StartAfterEnd},
                     {{9, 0, 0}, {7, 0, 0}, StartAfterEnd}, // before the range checks
                 });
}

// Its end time of day lies before its start: the window is not held against either.
TEST(CheckTimeWindow, ARecordingPastMidnightAcceptsEveryWindowInOrder) {
    using enum TimeWindowCheck;
    // Recording 23:00 to 1:00: 12:00 to 13:00 is accepted although no sample lies in it; only a
    // reversed window is refused.
    ExpectChecks({23, 0, 0}, {1, 0, 0},
                 {
                     {{23, 10, 0}, {23, 50, 0}, Accepted},
                     {{0, 10, 0}, {0, 50, 0}, Accepted},
                     {{12, 0, 0}, {13, 0, 0}, Accepted}, // holds nothing: the list says 0
                     {{0, 0, 0}, {23, 59, 59}, Accepted},
                     {{23, 50, 0}, {23, 10, 0}, StartAfterEnd},
                 });
}

} // namespace
} // namespace joltscope
