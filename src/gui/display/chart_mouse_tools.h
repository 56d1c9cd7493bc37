// What the mouse does on a chart by itself: a rubber band dragged with the left button zooms to
// the dragged rectangle, the right button drags the view, and wheel turns go to the window
// first; a turn the window leaves unhandled scrolls the value axis.
#pragma once

#include <QObject>
#include <QPointF>

#include "core/display/view_geometry.h"

class QCustomPlot;
class QMouseEvent;
class QWheelEvent;

namespace joltscope {

class DragZoomBand;

class ChartMouseTools : public QObject {
    Q_OBJECT

public:
    // The chart owns the tools. The chart's own dragging, wheel zoom and selection rectangle
    // are switched off: these tools take their place.
    explicit ChartMouseTools(QCustomPlot& chart);

    void SetZoomDirection(ZoomDirection direction) { zoomDirection_ = direction; }
    ZoomDirection GetZoomDirection() const { return zoomDirection_; }

signals:
    // A wheel turn over the chart. The event arrives ignored; a slot accepts it to mark it
    // handled. Left unhandled, it scrolls the value axis by a tenth of the shown range per step.
    void wheelTurned(QWheelEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Press(const QMouseEvent& event);
    void Move(const QMouseEvent& event);
    void Release(const QMouseEvent& event);
    void Wheel(QWheelEvent& event);
    // The point clamped into the plotting area.
    QPointF InsidePlot(QPointF point) const;

    QCustomPlot& chart_;
    DragZoomBand* band_;
    ZoomDirection zoomDirection_ = ZoomDirection::Both;

    enum class Drag { None, Zoom, Pan };
    Drag drag_ = Drag::None;
    QPointF dragStart_;
    LinearScale timeAtStart_;
    LinearScale valueAtStart_;
};

} // namespace joltscope
