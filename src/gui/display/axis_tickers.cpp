#include "gui/display/axis_tickers.h"

#include <algorithm>

#include "core/display/instant.h"
#include "core/display/time_label_step.h"

namespace joltscope {

namespace {

// Room for one "hh:mm:ss" label with a gap on either side.
constexpr int kPixelsPerTimeLabel = 90;

// The width the axis rectangle gets in the replot under way. Ticks are made before the layout
// places the rectangle, so its own width is still the one of the last replot; the plot's
// viewport already has its new size, less the margins the rectangle keeps beside its axes.
int ComingAxisWidth(const QCPAxis& axis) {
    const QCPAxisRect& rect = *axis.axisRect();
    return axis.parentPlot()->viewport().width() - (rect.outerRect().width() - rect.width());
}

} // namespace

InstantTicker::InstantTicker(const QCPAxis& axis, double desiredStepSeconds)
    : axis_(axis)
    , desiredStepSeconds_(desiredStepSeconds) {}

double InstantTicker::getTickStep(const QCPRange& range) {
    const int labels = std::max(1, ComingAxisWidth(axis_) / kPixelsPerTimeLabel);
    const TimeLabelStep step =
        ChooseTimeLabelStep(range.size() * kSecondsPerDay, labels, desiredStepSeconds_);
    subTicks_ = step.subTicks;
    return step.seconds / kSecondsPerDay;
}

int InstantTicker::getSubTickCount(double /*tickStep*/) {
    return subTicks_;
}

QVector<QString> InstantTicker::createLabelVector(const QVector<double>& ticks,
                                                  const QLocale& /*locale*/, QChar /*formatChar*/,
                                                  int /*precision*/) {
    QVector<QString> labels;
    labels.reserve(ticks.size());
    for (const std::string& label : TimeAxisLabels(
             std::span<const double>(ticks.constData(), static_cast<std::size_t>(ticks.size())),
             axis_.range().lower)) {
        labels.append(QString::fromStdString(label));
    }
    return labels;
}

ValueTicker::ValueTicker(double desiredStep)
    : desiredStep_(desiredStep) {}

double ValueTicker::getTickStep(const QCPRange& range) {
    return std::max(QCPAxisTicker::getTickStep(range), desiredStep_);
}

} // namespace joltscope
