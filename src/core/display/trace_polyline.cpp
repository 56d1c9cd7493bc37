/*
 * Builds one channel's line over a run of pixel columns as a single polyline. Searches on each
 * sample's pixel find the visible samples. When they are few, all of them are kept; when many,
 * each column is thinned to its first and last sample plus extremes from the channel's pyramid.
 * One sample beyond each edge is added.
 */
#include "core/display/trace_polyline.h"

#include "core/display/instant.h"

namespace joltscope {

namespace {

// Below this many samples a column is drawn through its samples themselves.
constexpr std::size_t kFewSamples = 8;

} // namespace

void BuildTracePolyline(const WaveTrace& trace, int channel, const LinearScale& time,
                        int firstColumn, int columnCount, std::vector<TracePoint>& polyline) {
    polyline.clear();
    const std::size_t size = trace.Size();
    if (size == 0 || columnCount <= 0) {
        return;
    }
    const std::span<const std::uint32_t> times = trace.Times();
    const std::span<const float> values = trace.Values(channel);
    const auto pixelOf = [&time](std::uint32_t milliseconds) {
        return time.ToPixel(InstantOfMilliseconds(milliseconds));
    };
    const auto leftOf = [&pixelOf](double column) {
        return [&pixelOf, column](std::uint32_t milliseconds) {
            return pixelOf(milliseconds) < column;
        };
    };
    const auto addSample = [&](std::size_t i) {
        polyline.push_back({pixelOf(times[i]), values[i]});
    };

    const int endColumn = firstColumn + columnCount;
    // Both searches test the pixel each sample's time maps to, so a sample falls in the same
    // column here as where it is drawn.
    const std::size_t first = trace.PartitionPoint(0, size, leftOf(firstColumn));
    const std::size_t end = trace.PartitionPoint(first, size, leftOf(endColumn));
    if (first > 0) {
        addSample(first - 1);
    }
    // For example, 250 visible samples over 300 columns each become a point, while 1,000 samples
    // are thinned column by column.
    if (end - first <= static_cast<std::size_t>(columnCount)) {
        for (std::size_t i = first; i < end; ++i) {
            addSample(i);
        }
    } else {
        std::size_t begin = first;
        // Stops once every visible sample is placed; a column without samples gives stop == begin
        // and adds nothing.
        for (int column = firstColumn; column < endColumn && begin < end; ++column) {
            const std::size_t stop = trace.PartitionPoint(begin, end, leftOf(column + 1));
            if (stop - begin <= kFewSamples) {
                for (std::size_t i = begin; i < stop; ++i) {
                    addSample(i);
                }
            } else {
                const MinMax extremes = trace.Pyramid(channel).Query(values, begin, stop);
                // Minimum and maximum share the column's centre, so together they make the
                // vertical stroke through it.
                const double centre = column + 0.5;
                addSample(begin);
                polyline.push_back({centre, extremes.min});
                polyline.push_back({centre, extremes.max});
                addSample(stop - 1);
            }
            begin = stop;
        }
    }
    if (end < size) {
        addSample(end);
    }
}

} // namespace joltscope
