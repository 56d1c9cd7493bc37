// The chart widget's axes in terms of the view geometry.
#pragma once

#include <qcustomplot.h>

#include "core/display/view_geometry.h"

namespace joltscope {

AxisRange RangeOf(const QCPAxis& axis);
void ShowRange(QCPAxis& axis, AxisRange range);

// The pixel mapping the axis uses now (a linear, not reversed axis).
LinearScale ScaleOf(const QCPAxis& axis);

} // namespace joltscope
