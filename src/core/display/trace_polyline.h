// What the all-waves chart draws of one channel: a polyline that lights the same pixels as a
// line through every sample, but with at most a few points per pixel column.
#pragma once

#include <vector>

#include "core/display/view_geometry.h"
#include "core/display/wave_trace.h"

namespace joltscope {

struct TracePoint {
    double x = 0.0; // pixel on the time axis
    float value = 0.0F;

    bool operator==(const TracePoint&) const = default;
};

// The polyline of `channel` over the pixel columns [firstColumn, firstColumn + columnCount)
// of a time axis scaled in instants; a sample belongs to the column c with c <= x < c + 1.
// While there are no more visible samples than columns, every visible sample is a point.
// Otherwise each column holding samples gives its first sample, its minimum and maximum on the
// column's centre and its last sample, so the vertical stroke through the column and the
// strokes to the neighbouring columns are those of the full line. Either way the nearest sample
// beyond each edge is included, so the line runs on out of the view.
void BuildTracePolyline(const WaveTrace& trace, int channel, const LinearScale& time,
                        int firstColumn, int columnCount, std::vector<TracePoint>& polyline);

} // namespace joltscope
