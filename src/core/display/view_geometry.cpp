/*
 * Pure range arithmetic for chart axes: zooming, panning, shifting, and turning a rubber band's
 * pixels into ranges through each axis's LinearScale.
 */
#include "core/display/view_geometry.h"

#include <algorithm>
#include <cmath>

namespace joltscope {

AxisRange OrderedRange(double a, double b) {
    return {std::min(a, b), std::max(a, b)};
}

AxisRange ShowableRange(AxisRange range, double pad) {
    // Equal bounds, such as 5 and 5 with pad 1, become [4, 6], giving ToPixel a nonzero size to
    // divide by.
    if (range.lower < range.upper) {
        return range;
    }
    return {range.lower - pad, range.upper + pad};
}

AxisRange ZoomedAboutCentre(AxisRange range, double percent) {
    // For example, [0, 10] at 200 percent keeps centre 5 and half size 2.5, giving [2.5, 7.5].
    const double centre = (range.lower + range.upper) / 2.0;
    const double half = range.Size() / 2.0 * (100.0 / percent);
    return {centre - half, centre + half};
}

AxisRange PannedRange(const LinearScale& scaleAtStart, double startPixel, double pixel) {
    // The value under the start pixel minus the one under the current pixel; moving both bounds by
    // it brings the start value back under the pointer.
    const double shift = scaleAtStart.ToValue(startPixel) - scaleAtStart.ToValue(pixel);
    return {scaleAtStart.range.lower + shift, scaleAtStart.range.upper + shift};
}

AxisRange ShiftedRange(AxisRange range, double fraction) {
    const double shift = range.Size() * fraction;
    return {range.lower + shift, range.upper + shift};
}

DragZoom DragZoomOf(const LinearScale& time, const LinearScale& value, PixelPoint from,
                    PixelPoint to, ZoomDirection direction) {
    const bool zoomsTime = direction != ZoomDirection::Vertical;
    const bool zoomsValue = direction != ZoomDirection::Horizontal;
    // A band too thin along any zoomed direction returns an empty DragZoom, whose Zooms() is
    // false.
    if ((zoomsTime && std::abs(to.x - from.x) < kMinimumDragZoomPixels) ||
        (zoomsValue && std::abs(to.y - from.y) < kMinimumDragZoomPixels)) {
        return {};
    }
    DragZoom zoom;
    if (zoomsTime) {
        zoom.time = OrderedRange(time.ToValue(from.x), time.ToValue(to.x));
    }
    if (zoomsValue) {
        zoom.value = OrderedRange(value.ToValue(from.y), value.ToValue(to.y));
    }
    return zoom;
}

} // namespace joltscope
