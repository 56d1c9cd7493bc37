// Where a shock event lies on the vibration chart's time axis. The chart draws each burst's
// samples one millisecond apart from the burst's whole second on, so an event spans from its
// first burst's second to the end of its last burst as drawn, not its duration at 3200 samples
// per second.
#pragma once

#include "core/display/view_geometry.h"
#include "core/shocks/shock_event.h"

namespace joltscope {

class FileDesign;

// The event's span in chart instants (days).
AxisRange ShockEventChartSpan(const FileDesign& recording, const ShockEvent& event);

// The span widened on either side by half its length, and by at least `minimumMargin`
// instants, so the calm before and after the shock shows too.
AxisRange WithShockMargin(AxisRange span, double minimumMargin);

} // namespace joltscope
