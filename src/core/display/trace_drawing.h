// What the all-waves chart draws of one channel: strokes and lines that light the same pixels
// as a line through every sample, with at most a few of them per pixel column.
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

// A pixel column crossed by many samples: the line through them covers the column from their
// minimum to their maximum.
struct ColumnStroke {
    int column = 0;
    float min = 0.0F;
    float max = 0.0F;

    bool operator==(const ColumnStroke&) const = default;
};

struct TraceDrawing {
    // Drawn as one line through the points.
    std::vector<TracePoint> polyline;
    // Drawn as vertical strokes, one pixel wide.
    std::vector<ColumnStroke> strokes;
};

// The drawing of `channel` over the pixel columns [firstColumn, firstColumn + columnCount) of a
// time axis scaled in instants; a sample belongs to the column c with c <= x < c + 1.
// While there are no more visible samples than columns, the polyline passes through every
// visible sample. Otherwise a column of a few samples still gives each of them, and a column of
// more gives its first and last sample to the polyline and its extremes to a stroke: together
// they light the column as the full line does, and the line runs on to the neighbouring
// columns as the full line does. Either way the polyline begins and ends with the nearest
// sample beyond each edge, so the line runs on out of the view.
void BuildTraceDrawing(const WaveTrace& trace, int channel, const LinearScale& time,
                       int firstColumn, int columnCount, TraceDrawing& drawing);

} // namespace joltscope
