/*
 * Replaces the chart's built-in mouse handling with an event filter on the chart. A left-button
 * drag shows a band and zooms to it on release, a right-button drag pans both axes, and wheel
 * turns are offered to wheelTurned before they scroll the value axis. drag_ holds the drag state:
 * Press starts a drag only inside the axis rectangle, Move follows it, and Release with the same
 * button ends it. Both axis scales are captured at the press, so each Move pans from the starting
 * view rather than adding shifts up.
 */
#include "gui/display/chart_mouse_tools.h"

#include <algorithm>

#include <qcustomplot.h>

#include "gui/display/axis_scale.h"
#include "gui/display/drag_zoom_band.h"

namespace joltscope {

namespace {

// One notch of 120 gives 1.0 step, so ShiftedRange gets a shift of 0.1 of the shown range.
constexpr double kScrollPerWheelStep = 0.1; // of the shown value range
constexpr double kWheelStep = 120.0;        // angle delta of one notch

} // namespace

ChartMouseTools::ChartMouseTools(QCustomPlot& chart)
    : QObject(&chart)
    , chart_(chart)
    , band_(new DragZoomBand(chart)) {
    chart.setInteraction(QCP::iRangeDrag, false);
    chart.setInteraction(QCP::iRangeZoom, false);
    chart.setSelectionRectMode(QCP::srmNone);
    chart.installEventFilter(this);
}

bool ChartMouseTools::eventFilter(QObject* watched, QEvent* event) {
    // Only the chart's own events are handled; anything else passes on untouched.
    if (watched != &chart_) {
        return false;
    }
    // Mouse events go on to the chart, which reports them to the window; wheel events are
    // answered here.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Press(static_cast<QMouseEvent&>(*event));
        return false;
    case QEvent::MouseMove:
        Move(static_cast<QMouseEvent&>(*event));
        return false;
    case QEvent::MouseButtonRelease:
        Release(static_cast<QMouseEvent&>(*event));
        return false;
    case QEvent::Wheel:
        Wheel(static_cast<QWheelEvent&>(*event));
        // Returning true keeps the wheel event away from the chart itself.
        return true;
    default:
        return false;
    }
}

void ChartMouseTools::Press(const QMouseEvent& event) {
    // A press during a drag is ignored, and a press outside the plotting area starts nothing.
    if (drag_ != Drag::None || !chart_.axisRect()->rect().contains(event.position().toPoint())) {
        return;
    }
    if (event.button() == Qt::LeftButton) {
        drag_ = Drag::Zoom;
    } else if (event.button() == Qt::RightButton) {
        drag_ = Drag::Pan;
    } else {
        return;
    }
    dragStart_ = event.position();
    // These scales map pixels for the whole drag. Panning and zooming are therefore measured
    // against the view at the press.
    timeAtStart_ = ScaleOf(*chart_.xAxis);
    valueAtStart_ = ScaleOf(*chart_.yAxis);
}

void ChartMouseTools::Move(const QMouseEvent& event) {
    if (drag_ == Drag::Zoom) {
        // The end point is clamped into the plotting area, so the band stays inside it.
        // normalized() lets the drag go in any direction.
        band_->Show(QRectF(dragStart_, InsidePlot(event.position())).normalized().toRect());
    } else if (drag_ == Drag::Pan) {
        ShowRange(*chart_.xAxis, PannedRange(timeAtStart_, dragStart_.x(), event.position().x()));
        ShowRange(*chart_.yAxis, PannedRange(valueAtStart_, dragStart_.y(), event.position().y()));
        // A queued replot folds many mouse moves into one repaint.
        chart_.replot(QCustomPlot::rpQueuedReplot);
    }
}

void ChartMouseTools::Release(const QMouseEvent& event) {
    // Only the button that started the drag ends it; releasing any other button keeps the drag
    // going.
    const bool endsZoom = drag_ == Drag::Zoom && event.button() == Qt::LeftButton;
    const bool endsPan = drag_ == Drag::Pan && event.button() == Qt::RightButton;
    if (!endsZoom && !endsPan) {
        return;
    }
    drag_ = Drag::None;
    if (endsPan) {
        // Move already showed the panned view, so nothing is left to do.
        return;
    }
    band_->Hide();
    const QPointF end = InsidePlot(event.position());
    // zoomDirection_ decides which axes DragZoomOf gives a range for; an axis without one keeps
    // its range.
    const DragZoom zoom = DragZoomOf(timeAtStart_, valueAtStart_, {dragStart_.x(), dragStart_.y()},
                                     {end.x(), end.y()}, zoomDirection_);
    if (zoom.time) {
        ShowRange(*chart_.xAxis, *zoom.time);
    }
    if (zoom.value) {
        ShowRange(*chart_.yAxis, *zoom.value);
    }
    // The chart is redrawn only when Zooms() reports a change.
    if (zoom.Zooms()) {
        chart_.replot(QCustomPlot::rpQueuedReplot);
    }
}

void ChartMouseTools::Wheel(QWheelEvent& event) {
    // The event is ignored first, so a slot has to accept it on purpose. An accepted event leaves
    // the axis alone.
    event.ignore();
    emit wheelTurned(&event);
    if (event.isAccepted()) {
        return;
    }
    // A delta of -240 gives -2 steps and a shift of -0.2 of the shown range.
    const double steps = event.angleDelta().y() / kWheelStep;
    ShowRange(*chart_.yAxis, ShiftedRange(RangeOf(*chart_.yAxis), steps * kScrollPerWheelStep));
    chart_.replot(QCustomPlot::rpQueuedReplot);
    event.accept();
}

QPointF ChartMouseTools::InsidePlot(QPointF point) const {
    // right() and bottom() are the last pixels inside the rectangle, so clamped points stay on the
    // plot.
    const QRect plot = chart_.axisRect()->rect();
    return {
        std::clamp(point.x(), static_cast<double>(plot.left()), static_cast<double>(plot.right())),
        std::clamp(point.y(), static_cast<double>(plot.top()), static_cast<double>(plot.bottom()))};
}

} // namespace joltscope
