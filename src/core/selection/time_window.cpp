/*
 * Validates a requested time window before a time selection is made, and maps each refusal to its
 * message.
 */
#include "core/selection/time_window.h"

namespace joltscope {

TimeWindowCheck CheckTimeWindow(TimeOfDay start, TimeOfDay end, TimeOfDay recordingStart,
                                TimeOfDay recordingEnd) {
    // A positive difference means the start is later than the end.
    if (TimeOfDayDiff(start, end) > 0)
        return TimeWindowCheck::StartAfterEnd;
    // A recording whose end time of day falls before its start crosses midnight, so any window is
    // accepted.
    if (TimeOfDayDiff(recordingEnd, recordingStart) < 0)
        return TimeWindowCheck::Accepted;
    // A window is refused only when it lies wholly outside the recording; a window that touches
    // the recording at a single second still overlaps it.
    if (TimeOfDayDiff(start, recordingEnd) > 0 || TimeOfDayDiff(recordingStart, end) > 0)
        return TimeWindowCheck::NoDataInWindow;
    return TimeWindowCheck::Accepted;
}

const char* TimeWindowRefusal(TimeWindowCheck check) {
    switch (check) {
    case TimeWindowCheck::StartAfterEnd:
        return "开始时间大于结束时间";
    case TimeWindowCheck::NoDataInWindow:
        return "该时间段无数据";
    case TimeWindowCheck::Accepted:
        break;
    }
    // Accepted falls through to the empty message.
    return "";
}

} // namespace joltscope
