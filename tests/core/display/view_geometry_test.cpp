/*
 * Checks the view arithmetic on two fixed scales with worked numbers. A LinearScale maps values to
 * pixels and back, and range helpers order, widen, zoom, pan and shift AxisRanges. DragZoomOf
 * turns a dragged rectangle into new ranges. Each helper returns a new range instead of changing
 * the one given.
 */
#include <gtest/gtest.h>

#include "core/display/view_geometry.h"

namespace joltscope {
namespace {

// A time axis of 0..10 on pixels 100..1100 and a value axis of -16..16 on pixels 500 (bottom)
// up to 100.
const LinearScale kTime{{0.0, 10.0}, 100.0, 1000.0};
// The pixel span is negative, so larger values sit higher on screen: 12.5 pixels per unit, with 0
// at pixel 300.
const LinearScale kValue{{-16.0, 16.0}, 500.0, -400.0};

TEST(LinearScale, MapsBothWaysOnBothAxes) {
    // On kTime, 100 pixels make one unit, so 10 maps to 100 + 1000 = 1100 and pixel 600 maps back
    // to 5.
    EXPECT_DOUBLE_EQ(kTime.ToPixel(0.0), 100.0);
    EXPECT_DOUBLE_EQ(kTime.ToPixel(10.0), 1100.0);
    EXPECT_DOUBLE_EQ(kTime.ToValue(600.0), 5.0);
    EXPECT_DOUBLE_EQ(kValue.ToPixel(16.0), 100.0);
    EXPECT_DOUBLE_EQ(kValue.ToPixel(-16.0), 500.0);
    EXPECT_DOUBLE_EQ(kValue.ToValue(300.0), 0.0);
    EXPECT_DOUBLE_EQ(kValue.ToValue(kValue.ToPixel(1.25)), 1.25);
}

TEST(RangeOrdering, OrdersBoundsAndWidensEmptyRanges) {
    EXPECT_EQ(OrderedRange(0.7, 0.2), (AxisRange{0.2, 0.7}));
    EXPECT_EQ(OrderedRange(0.2, 0.7), (AxisRange{0.2, 0.7}));
    // An empty range widens by the margin on each side, so {-2,-2} with 1 becomes {-3,-1}; a
    // non-empty range is left as it is.
    EXPECT_EQ(ShowableRange({-2.0, -2.0}, 1.0), (AxisRange{-3.0, -1.0}));
    EXPECT_EQ(ShowableRange({-2.0, 3.0}, 1.0), (AxisRange{-2.0, 3.0}));
}

TEST(ZoomedAboutCentre, NarrowsOrWidensAboutTheCentre) {
    const AxisRange shown{2.0, 6.0};
    // The second argument is a percent: the new size is size × 100 / percent about the same
    // centre, so 95 widens 4 to about 4.21 and 100/0.95 narrows it to 3.8.
    const AxisRange in = ZoomedAboutCentre(shown, 100.0 / 0.95);
    EXPECT_DOUBLE_EQ(in.Size(), 4.0 * 0.95);
    EXPECT_DOUBLE_EQ((in.lower + in.upper) / 2, 4.0);
    const AxisRange out = ZoomedAboutCentre(shown, 95.0);
    EXPECT_DOUBLE_EQ(out.Size(), 4.0 / 0.95);
    EXPECT_DOUBLE_EQ((out.lower + out.upper) / 2, 4.0);
    // Zooming in and then out again returns the first range within rounding.
    const AxisRange back = ZoomedAboutCentre(in, 95.0);
    EXPECT_NEAR(back.lower, shown.lower, 1e-12);
    EXPECT_NEAR(back.upper, shown.upper, 1e-12);
}

TEST(DragZoomOf, ZoomsToTheDraggedRectangleInAnyDragDirection) {
    const std::optional<AxisRange> none;
    // On kTime, 2..5 sits at pixels 300..600; on kValue, 0..8 sits at pixels 300 up to 200.
    const AxisRange time{2.0, 5.0};  // pixels 300..600
    const AxisRange value{0.0, 8.0}; // pixels 300..200
    const struct {
        const char* name;
        PixelPoint from, to;
        ZoomDirection direction;
        std::optional<AxisRange> time, value;
    } cases[] = {
        {"down-right, both", {300, 200}, {600, 300}, ZoomDirection::Both, time, value},
        {"up-left, both", {600, 300}, {300, 200}, ZoomDirection::Both, time, value},
        {"up-right, both", {300, 300}, {600, 200}, ZoomDirection::Both, time, value},
        {"horizontal only", {300, 200}, {600, 300}, ZoomDirection::Horizontal, time, none},
        {"vertical only", {300, 200}, {600, 300}, ZoomDirection::Vertical, none, value},
        {"8 pixels zoom",
         {300, 200},
         {308, 208},
         ZoomDirection::Both,
         AxisRange{2.0, 2.08},
         AxisRange{7.36, 8.0}},
        {"7 pixels wide: nothing", {300, 200}, {307, 300}, ZoomDirection::Both, none, none},
        {"7 pixels high: nothing", {300, 200}, {600, 207}, ZoomDirection::Both, none, none},
        {"flat drag, horizontal", {300, 200}, {600, 202}, ZoomDirection::Horizontal, time, none},
        {"narrow drag, vertical", {300, 200}, {302, 300}, ZoomDirection::Vertical, none, value},
        {"narrow drag, horizontal", {300, 200}, {302, 300}, ZoomDirection::Horizontal, none, none},
    };
    // An axis dragged under 8 pixels gets no zoom. With Both, either short side cancels both
    // ranges, while Horizontal looks only at width and Vertical only at height. For example,
    // 300,200 to 308,208 gives time 2..2.08 and value 8 − 8/12.5 = 7.36 up to 8.
    for (const auto& c : cases) {
        const DragZoom zoom = DragZoomOf(kTime, kValue, c.from, c.to, c.direction);
        ASSERT_EQ(zoom.time.has_value(), c.time.has_value()) << c.name;
        ASSERT_EQ(zoom.value.has_value(), c.value.has_value()) << c.name;
        if (c.time) {
            EXPECT_NEAR(zoom.time->lower, c.time->lower, 1e-12) << c.name;
            EXPECT_NEAR(zoom.time->upper, c.time->upper, 1e-12) << c.name;
        }
        if (c.value) {
            EXPECT_NEAR(zoom.value->lower, c.value->lower, 1e-12) << c.name;
            EXPECT_NEAR(zoom.value->upper, c.value->upper, 1e-12) << c.name;
        }
    }
}

// PannedRange takes the scale, the pixel grabbed and the pixel now under the pointer, and moves
// the range against the drag by that many pixels in units: 100 pixels on kTime is one unit, and 50
// on kValue is four.
TEST(PannedRange, KeepsTheGrabbedValueUnderThePointer) {
    // Dragging right by 100 pixels (one unit) shows earlier times.
    EXPECT_EQ(PannedRange(kTime, 600.0, 700.0), (AxisRange{-1.0, 9.0}));
    // Dragging down by 50 pixels (four units) shows larger values.
    EXPECT_EQ(PannedRange(kValue, 300.0, 350.0), (AxisRange{-12.0, 20.0}));
    // After the pan, the value at pixel 731 must be the one grabbed at pixel 250.
    const AxisRange panned = PannedRange(kTime, 250.0, 731.0);
    const LinearScale after{panned, kTime.pixelAtLower, kTime.pixelSpan};
    EXPECT_NEAR(after.ToValue(731.0), kTime.ToValue(250.0), 1e-12);
}

TEST(ShiftedRange, MovesByAFractionOfTheSize) {
    // Both bounds move by fraction × size: 0.25 of 32 is 8, and -0.5 of it is -16.
    EXPECT_EQ(ShiftedRange({-16.0, 16.0}, 0.25), (AxisRange{-8.0, 24.0}));
    EXPECT_EQ(ShiftedRange({-16.0, 16.0}, -0.5), (AxisRange{-32.0, 0.0}));
}

} // namespace
} // namespace joltscope
