// The view that drives one chart of the main window: it knows the chart's full time and value
// ranges and shows them again on request, zooms by fixed percentages, shows the value under the
// pointer while a mouse button is held and sets the direction of the rubber-band zoom.
#pragma once

#include <QLabel>
#include <QPointer>
#include <qcustomplot.h>

#include "core/display/view_geometry.h"
// The inline getters below turn guarded pointers into plain ones, which needs whole types.
#include "gui/display/chart_mouse_tools.h"

namespace joltscope {

class CWavePoint {
public:
    static constexpr double kZoomInPercent = 100.0 / 0.95;
    static constexpr double kZoomOutPercent = 95.0;

    CWavePoint() = default;
    ~CWavePoint();
    CWavePoint(const CWavePoint&) = delete;
    CWavePoint& operator=(const CWavePoint&) = delete;

    // Binds the view to its chart once: creates the value read-out and the chart's mouse tools.
    void Bind(QCustomPlot& chart);
    void SetDataSeries(QCPAbstractPlottable* series) { dataSeries_ = series; }
    void SetTriggerSeries(QCPAbstractPlottable* series) { triggerSeries_ = series; }

    // Instants in either order; always true.
    bool SetFullXRange(double a, double b);
    // False, keeping the old range, when lower > upper.
    bool SetFullYRange(double lower, double upper);
    // Shows the full ranges with clock labels on the time axis. False without a chart.
    bool Restore();

    // A button went down at (x, y), pixels in the chart: the chart takes the keyboard focus and
    // the left button shows the read-out of the time and value there.
    void Press(Qt::MouseButton button, int x, int y);
    // Any button's release empties the read-out.
    void Release();
    // Zooms in for a positive wheel delta, out otherwise.
    void Wheel(int delta);
    void ZoomIn();
    void ZoomOut();
    void SetZoomDirection(ZoomDirection direction);

    QCustomPlot* Chart() const { return chart_; }
    QCPAbstractPlottable* DataSeries() const { return dataSeries_; }
    QCPAbstractPlottable* TriggerSeries() const { return triggerSeries_; }
    // The chart's mouse tools; the window connects to their wheel signal. Null before Bind.
    ChartMouseTools* MouseTools() const { return mouseTools_; }
    const QLabel* ValueLabel() const { return valueLabel_; }
    AxisRange FullX() const { return fullX_; }
    AxisRange FullY() const { return fullY_; }

private:
    void ShowValueAt(int x, int y);
    void ZoomBy(double percent);

    QPointer<QCustomPlot> chart_;
    QCPAbstractPlottable* dataSeries_ = nullptr;
    QCPAbstractPlottable* triggerSeries_ = nullptr;
    QPointer<QLabel> valueLabel_;
    QPointer<ChartMouseTools> mouseTools_;
    AxisRange fullX_;
    AxisRange fullY_;
};

// "X: h:m:s" over "Y: v" with three decimals; the fraction of the second is dropped.
QString ValueReadOutText(double instant, double value);

} // namespace joltscope
