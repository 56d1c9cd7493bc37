// The one formatter of shock-event figures as text, for the window's table, the report and
// the command line: numbers only, column titles belong to each user.
#pragma once

#include <string>

#include "core/shocks/shock_event.h"

namespace joltscope {

// "hh:mm:ss.zzz", after the day marker and a space ("+1d 00:10:05.000") on a later day.
std::string ShockEventTimeText(const ShockEvent& event);
std::string AccelerationText(double g);                 // "%.3f"
std::string VelocityChangeText(double metresPerSecond); // "%.3f"
std::string FrequencyText(double hertz);                // "%.1f"
std::string DurationText(double milliseconds);          // "%.1f"

} // namespace joltscope
