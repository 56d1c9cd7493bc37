// Geometry of a chart view: pixel <-> value mapping, percent zoom, rubber-band zoom, panning.
// Pure functions, so the arithmetic is tested without a window.
#pragma once

#include <optional>

namespace joltscope {

struct AxisRange {
    double lower = 0.0;
    double upper = 0.0;

    double Size() const { return upper - lower; }
    bool operator==(const AxisRange&) const = default;
};

// (smaller, larger) of two bounds.
AxisRange OrderedRange(double a, double b);

// A range an axis can show: equal bounds are widened by pad on either side.
AxisRange ShowableRange(AxisRange range, double pad);

// Maps axis values to pixels linearly: the value `range.lower` sits at pixel `pixelAtLower`,
// `range.upper` at `pixelAtLower + pixelSpan` (a negative span for a value axis, whose pixels
// grow downwards). The arithmetic is the chart widget's own, so a sample lands on the same
// pixel whichever of the two computes it.
struct LinearScale {
    AxisRange range;
    double pixelAtLower = 0.0;
    double pixelSpan = 1.0;

    double ToPixel(double value) const {
        return (value - range.lower) / range.Size() * pixelSpan + pixelAtLower;
    }
    double ToValue(double pixel) const {
        return (pixel - pixelAtLower) / pixelSpan * range.Size() + range.lower;
    }
};

// Percent zoom about the centre: above 100 narrows the range (the shown size becomes
// size * 100 / percent), below 100 widens it.
AxisRange ZoomedAboutCentre(AxisRange range, double percent);

// The range after dragging the view by the pointer from one pixel to another: the value that
// was under the pointer at the start stays under it.
AxisRange PannedRange(const LinearScale& scaleAtStart, double startPixel, double pixel);

// The range moved by a fraction of its size (positive: towards larger values).
AxisRange ShiftedRange(AxisRange range, double fraction);

enum class ZoomDirection { Horizontal, Vertical, Both };

// A rubber band must span at least this many pixels along each direction it zooms.
inline constexpr double kMinimumDragZoomPixels = 8.0;

struct PixelPoint {
    double x = 0.0;
    double y = 0.0;
};

struct DragZoom {
    std::optional<AxisRange> time;  // new range of the time (horizontal) axis
    std::optional<AxisRange> value; // new range of the value (vertical) axis

    bool Zooms() const { return time || value; }
};

// The zoom a rubber band from `from` to `to` asks for. A drag in any direction zooms in to the
// dragged rectangle; a drag shorter than the minimum along a zoomed direction does nothing.
DragZoom DragZoomOf(const LinearScale& time, const LinearScale& value, PixelPoint from,
                    PixelPoint to, ZoomDirection direction);

} // namespace joltscope
