#include "core/selection/time_window.h"

namespace joltscope {

TimeWindowCheck CheckTimeWindow(TimeOfDay start, TimeOfDay end, TimeOfDay recordingStart,
                                TimeOfDay recordingEnd) {
    if (TimeOfDayDiff(start, end) > 0)
        return TimeWindowCheck::StartAfterEnd;
    if (TimeOfDayDiff(recordingEnd, recordingStart) < 0)
        return TimeWindowCheck::Accepted;
    if (TimeOfDayDiff(start, recordingEnd) > 0 || TimeOfDayDiff(recordingStart, end) > 0)
        return TimeWindowCheck::NoDataInWindow;
    return TimeWindowCheck::Accepted;
}

} // namespace joltscope
