// The checks of a time window against itself and against the recording's start and end.
#pragma once

#include "core/recordings/time_of_day.h"

namespace joltscope {

enum class TimeWindowCheck { StartAfterEnd, NoDataInWindow, Accepted };

// Start after end is refused, and so is a window that starts after the recording's end or
// ends before its start. A recording that runs past midnight (its end time of day before
// its start) is not compared with the window: the selection itself finds what lies inside.
TimeWindowCheck CheckTimeWindow(TimeOfDay start, TimeOfDay end, TimeOfDay recordingStart,
                                TimeOfDay recordingEnd);

// The time filter's message for a refused window (UTF-8, the same in both editions); empty
// for an accepted one.
const char* TimeWindowRefusal(TimeWindowCheck check);

} // namespace joltscope
