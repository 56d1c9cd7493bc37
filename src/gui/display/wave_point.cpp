/*
 * Implements CWavePoint, which drives one QCustomPlot. Bind must come first: it creates the value
 * label and the mouse tools, and the view and input methods do nothing or return false while no
 * chart is bound. The full ranges stored by SetFullXRange and SetFullYRange appear only when
 * Restore shows them and installs the tickers. Zooming scales both axes about their centres, and
 * the label holds a read-out from Press until Release.
 */
#include "gui/display/wave_point.h"

#include <QLabel>
#include <qcustomplot.h>

#include "core/display/instant.h"
#include "gui/display/axis_scale.h"
#include "gui/display/axis_tickers.h"
#include "gui/display/chart_mouse_tools.h"

namespace joltscope {

namespace {

constexpr int kReadOutOffset = 10; // pixels right of and below the pointer
constexpr int kReadOutPointSize = 12;
constexpr double kTimeLabelStepSeconds = 1.0;
constexpr double kValueLabelStep = 0.01;
// Equal bounds cannot be shown; they are widened by this much on either side.
constexpr double kEmptyTimeRangePad = 1.0 / kSecondsPerDay;
constexpr double kEmptyValueRangePad = 1.0;

} // namespace

CWavePoint::~CWavePoint() {
    // valueLabel_ is a guarded pointer, so a label already deleted with its chart is null here.
    delete valueLabel_;
}

void CWavePoint::Bind(QCustomPlot& chart) {
    chart_ = &chart;
    // A second Bind replaces the old label rather than leaving it behind.
    delete valueLabel_;
    valueLabel_ = new QLabel(&chart);
    valueLabel_->setObjectName(QStringLiteral("RzLabel_Show_Value"));
    QFont font = valueLabel_->font();
    font.setPointSize(kReadOutPointSize);
    valueLabel_->setFont(font);
    valueLabel_->setAttribute(Qt::WA_TranslucentBackground);
    // The read-out must never catch the pointer of a drag passing over it.
    valueLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    valueLabel_->move(chart.pos());
    valueLabel_->adjustSize();
    valueLabel_->show();
    // Tools are made only when none belong to this chart, so binding the same chart again keeps
    // them. The check expects the tools to be parented to the chart.
    if (mouseTools_ == nullptr || mouseTools_->parent() != &chart) {
        mouseTools_ = new ChartMouseTools(chart);
    }
}

bool CWavePoint::SetFullXRange(double a, double b) {
    // OrderedRange accepts the bounds in either order, so this cannot fail.
    fullX_ = OrderedRange(a, b);
    return true;
}

bool CWavePoint::SetFullYRange(double lower, double upper) {
    if (lower > upper) {
        return false;
    }
    fullY_ = {lower, upper};
    return true;
}

bool CWavePoint::Restore() {
    if (chart_ == nullptr) {
        return false;
    }
    // Equal bounds are widened by one second on the time axis and by one unit on the value axis,
    // so a single sample still shows.
    ShowRange(*chart_->xAxis, ShowableRange(fullX_, kEmptyTimeRangePad));
    ShowRange(*chart_->yAxis, ShowableRange(fullY_, kEmptyValueRangePad));
    // Fresh tickers are installed on each call, with label steps of one second and 0.01.
    chart_->xAxis->setTicker(
        QSharedPointer<InstantTicker>::create(*chart_->xAxis, kTimeLabelStepSeconds));
    chart_->yAxis->setTicker(QSharedPointer<ValueTicker>::create(kValueLabelStep));
    // A queued replot merges with other replots requested in the same event cycle.
    chart_->replot(QCustomPlot::rpQueuedReplot);
    return true;
}

void CWavePoint::Press(Qt::MouseButton button, int x, int y) {
    if (chart_ == nullptr) {
        return;
    }
    chart_->setFocus(Qt::MouseFocusReason);
    if (button == Qt::LeftButton) {
        ShowValueAt(x, y);
    }
}

void CWavePoint::ShowValueAt(int x, int y) {
    // The text comes from converting the pressed pixel back to a time and a value.
    valueLabel_->move(x + kReadOutOffset, y + kReadOutOffset);
    valueLabel_->setText(
        ValueReadOutText(chart_->xAxis->pixelToCoord(x), chart_->yAxis->pixelToCoord(y)));
    valueLabel_->adjustSize();
}

void CWavePoint::Release() {
    if (chart_ == nullptr) {
        return;
    }
    // Cleared and shrunk so the empty label covers nothing.
    valueLabel_->clear();
    valueLabel_->adjustSize();
}

void CWavePoint::Wheel(int delta) {
    if (chart_ == nullptr) {
        return;
    }
    chart_->setFocus(Qt::MouseFocusReason);
    // A zero delta zooms out.
    if (delta > 0) {
        ZoomIn();
    } else {
        ZoomOut();
    }
}

// The two factors multiply to 100 percent (100/0.95 × 0.95), so one zoom in undoes one zoom out.
void CWavePoint::ZoomIn() {
    ZoomBy(kZoomInPercent);
}

void CWavePoint::ZoomOut() {
    ZoomBy(kZoomOutPercent);
}

void CWavePoint::ZoomBy(double percent) {
    if (chart_ == nullptr) {
        return;
    }
    for (QCPAxis* axis : {chart_->xAxis, chart_->yAxis}) {
        // Both axes zoom by the same percent about their current centres.
        ShowRange(*axis, ZoomedAboutCentre(RangeOf(*axis), percent));
    }
    chart_->replot(QCustomPlot::rpQueuedReplot);
}

void CWavePoint::SetZoomDirection(ZoomDirection direction) {
    if (mouseTools_ != nullptr) {
        mouseTools_->SetZoomDirection(direction);
    }
}

// The time of day, with the day marker after the first day of a recording over midnight.
QString ValueReadOutText(double instant, double value) {
    // The instant is split into a day index and a clock time; day 0 gets no marker.
    const DayAndClock at = DayAndClockOfInstant(instant);
    const QString marker = at.day > 0 ? " " + QString::fromStdString(DayMarker(at.day)) : QString();
    // The fields have no leading zeros, so 9:05:03 reads 9:5:3.
    return QStringLiteral("X: %1:%2:%3%4\nY: %5")
        .arg(at.clock.hour)
        .arg(at.clock.minute)
        .arg(at.clock.second)
        .arg(marker)
        .arg(value, 0, 'f', 3);
}

} // namespace joltscope
