#include "gui/display/axis_tickers.h"

#include <algorithm>

#include "core/display/instant.h"
#include "core/display/time_label_step.h"

namespace joltscope {

namespace {

// Room for one "hh:mm:ss" label with a gap on either side.
constexpr int kPixelsPerTimeLabel = 90;

} // namespace

InstantTicker::InstantTicker(const QCPAxis& axis, double desiredStepSeconds)
    : axis_(axis)
    , desiredStepSeconds_(desiredStepSeconds) {}

double InstantTicker::getTickStep(const QCPRange& range) {
    const int labels = std::max(1, axis_.axisRect()->width() / kPixelsPerTimeLabel);
    const TimeLabelStep step =
        ChooseTimeLabelStep(range.size() * kSecondsPerDay, labels, desiredStepSeconds_);
    subTicks_ = step.subTicks;
    return step.seconds / kSecondsPerDay;
}

int InstantTicker::getSubTickCount(double /*tickStep*/) {
    return subTicks_;
}

QString InstantTicker::getTickLabel(double tick, const QLocale& /*locale*/, QChar /*formatChar*/,
                                    int /*precision*/) {
    return QString::fromStdString(FormatClock(ClockTimeOfInstant(tick)));
}

ValueTicker::ValueTicker(double desiredStep)
    : desiredStep_(desiredStep) {}

double ValueTicker::getTickStep(const QCPRange& range) {
    return std::max(QCPAxisTicker::getTickStep(range), desiredStep_);
}

} // namespace joltscope
