/*
 * Places a shock event on the chart's time axis by walking the event's bursts in the recording.
 * The start is the event's day and clock time in milliseconds. The end is the furthest drawn
 * sample of any of its bursts. WithShockMargin then pads that span for display.
 */
#include "core/shocks_view/shock_chart_span.h"

#include <algorithm>

#include "core/display/instant.h"
#include "core/recordings/file_design.h"

namespace joltscope {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kSecondsPerDayWhole = 86'400;

std::int64_t MillisecondOfDay(TimeOfDay time) {
    return MillisecondsOfDay(time.hour, time.minute, time.second);
}

} // namespace

AxisRange ShockEventChartSpan(const FileDesign& recording, const ShockEvent& event) {
    const auto& bursts = recording.GetBursts();
    const std::int64_t dayStart =
        std::int64_t{event.startDay} * kSecondsPerDayWhole * kMillisecondsPerSecond;
    const std::int64_t start = dayStart + MillisecondOfDay(event.startTime);
    std::int64_t end = start;
    // The burst range is cut at the recording's burst count, so bursts past the end are not read;
    // with no bursts the span is zero wide at the start.
    const std::size_t last =
        std::min<std::size_t>(bursts.size(), std::size_t{event.firstBurst} + event.burstCount);
    for (std::size_t index = event.firstBurst; index < last; ++index) {
        const Burst& burst = bursts[index];
        // A continuing burst is never earlier than the first one: an earlier clock means
        // midnight passed in between.
        std::int64_t seconds = TimeOfDayDiff(burst.time, event.startTime);
        if (seconds < 0) {
            seconds += kSecondsPerDayWhole;
        }
        // Example: a burst 3 s after the event's start with 3200 samples ends at start + 3000 +
        // 3200 ms.
        end = std::max(end, start + seconds * kMillisecondsPerSecond + burst.sampleCount);
    }
    return {InstantOfMilliseconds(static_cast<std::uint64_t>(start)),
            InstantOfMilliseconds(static_cast<std::uint64_t>(end))};
}

AxisRange WithShockMargin(AxisRange span, double minimumMargin) {
    const double margin = std::max(span.Size() / 2.0, minimumMargin);
    // Example: a 10-instant span with a minimum margin of 2 gets 5 on either side and grows to 20.
    return {span.lower - margin, span.upper + margin};
}

} // namespace joltscope
