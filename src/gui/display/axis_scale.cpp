#include "gui/display/axis_scale.h"

namespace joltscope {

AxisRange RangeOf(const QCPAxis& axis) {
    return {axis.range().lower, axis.range().upper};
}

void ShowRange(QCPAxis& axis, AxisRange range) {
    axis.setRange(range.lower, range.upper);
}

LinearScale ScaleOf(const QCPAxis& axis) {
    const QCPAxisRect& rect = *axis.axisRect();
    if (axis.orientation() == Qt::Horizontal) {
        return {RangeOf(axis), static_cast<double>(rect.left()), static_cast<double>(rect.width())};
    }
    // Value pixels grow downwards from the rectangle's bottom row, as the widget counts them.
    return {RangeOf(axis), static_cast<double>(rect.bottom()), -static_cast<double>(rect.height())};
}

} // namespace joltscope
