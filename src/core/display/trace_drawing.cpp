#include "core/display/trace_drawing.h"

#include <cmath>

#include "core/display/instant.h"

namespace joltscope {

namespace {

// Up to this many samples a column is drawn through its samples themselves.
constexpr std::size_t kFewSamples = 8;
// Beyond any time a sample can carry.
constexpr std::uint64_t kNeverMillisecond = std::uint64_t{1} << 52;

double PixelOf(const LinearScale& time, std::uint64_t milliseconds) {
    return time.ToPixel(static_cast<double>(milliseconds) / kMillisecondsPerDay);
}

// The first millisecond whose pixel is at or right of `edge`: a sample lies left of the edge
// exactly when its time is earlier. Found from the inverse mapping, then settled with the
// forward one, so that it agrees with the pixel of every sample to the last bit.
std::uint64_t FirstMillisecondFrom(const LinearScale& time, double edge) {
    const double estimate = std::floor(time.ToValue(edge) * kMillisecondsPerDay);
    if (!(estimate > 0.0)) {
        return 0;
    }
    if (estimate >= static_cast<double>(kNeverMillisecond)) {
        return kNeverMillisecond;
    }
    auto millisecond = static_cast<std::uint64_t>(estimate);
    while (millisecond > 0 && PixelOf(time, millisecond - 1) >= edge) {
        --millisecond;
    }
    while (PixelOf(time, millisecond) < edge) {
        ++millisecond;
    }
    return millisecond;
}

} // namespace

void BuildTraceDrawing(const WaveTrace& trace, int channel, const LinearScale& time,
                       int firstColumn, int columnCount, TraceDrawing& drawing) {
    drawing.polyline.clear();
    drawing.strokes.clear();
    if (trace.Empty() || columnCount <= 0 || !(time.range.Size() > 0.0)) {
        return;
    }
    const SampleTimes& times = trace.Times();
    const auto addSamples = [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            drawing.polyline.push_back({PixelOf(time, times[i]), trace.Value(channel, i)});
        }
    };

    // Samples of column firstColumn + k lie in [starts[k], starts[k + 1]).
    std::vector<std::uint64_t> edges(static_cast<std::size_t>(columnCount) + 1);
    for (std::size_t k = 0; k < edges.size(); ++k) {
        edges[k] = FirstMillisecondFrom(time, firstColumn + static_cast<double>(k));
    }
    std::vector<std::size_t> starts;
    trace.FirstAtOrAfter(edges, starts);
    const std::size_t first = starts.front();
    const std::size_t end = starts.back();

    if (first > 0) {
        addSamples(first - 1, first);
    }
    if (end - first <= static_cast<std::size_t>(columnCount)) {
        addSamples(first, end);
    } else {
        for (int k = 0; k < columnCount; ++k) {
            const std::size_t begin = starts[k];
            const std::size_t stop = starts[k + 1];
            if (stop - begin <= kFewSamples) {
                addSamples(begin, stop);
            } else {
                const MinMax extremes = trace.Extremes(channel, begin, stop);
                drawing.strokes.push_back({firstColumn + k, extremes.min, extremes.max});
                addSamples(begin, begin + 1);
                addSamples(stop - 1, stop);
            }
        }
    }
    if (end < trace.Size()) {
        addSamples(end, end + 1);
    }
}

} // namespace joltscope
