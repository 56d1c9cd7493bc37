/*
 * Formats shock-event figures as fixed-point text, with a day marker before times that fall on
 * later days.
 */
#include "core/shocks/shock_event_texts.h"

#include <cmath>
#include <cstdio>

#include "core/display/instant.h"

namespace joltscope {
namespace {

std::string Fixed(const char* format, double value) {
    char text[64];
    // No "-0.000" for a value that rounds to zero.
    const int length = std::snprintf(text, sizeof text, format, value);
    std::string result(text, static_cast<std::size_t>(length));
    // A text made only of '-', '0' and '.' is zero, so -0.0004 formatted with "%.3f" gives
    // "-0.000", which loses its sign to become "0.000".
    if (result.find_first_not_of("-0.") == std::string::npos && result.front() == '-')
        result.erase(0, 1);
    return result;
}

} // namespace

std::string ShockEventTimeText(const ShockEvent& event) {
    // Milliseconds are floored, so 12.9 ms shows as 012.
    const auto millisecond = static_cast<int>(std::floor(event.startMillisecond));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", event.startTime.hour,
                  event.startTime.minute, event.startTime.second, millisecond);
    // Day 0 shows the time alone, and later days put DayMarker and a space before it.
    if (event.startDay == 0)
        return text;
    return DayMarker(static_cast<int>(event.startDay)) + " " + text;
}

std::string AccelerationText(double g) {
    return Fixed("%.3f", g);
}

std::string VelocityChangeText(double metresPerSecond) {
    return Fixed("%.3f", metresPerSecond);
}

std::string FrequencyText(double hertz) {
    return Fixed("%.1f", hertz);
}

std::string DurationText(double milliseconds) {
    return Fixed("%.1f", milliseconds);
}

} // namespace joltscope
