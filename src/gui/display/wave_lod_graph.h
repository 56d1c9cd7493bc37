// One channel of the all-waves chart. Recordings hold millions of samples, so instead of a
// point per sample the graph draws, per pixel column, the stroke from the column's minimum to
// its maximum joined to its neighbours, which lights the same pixels as a line through every
// sample; once fewer samples than columns are in view it draws the samples themselves.
// Strokes are filled as one-pixel rectangles: far cheaper than lines on a raster.
#pragma once

#include <memory>
#include <vector>

#include <qcustomplot.h>

#include "core/display/trace_drawing.h"
#include "core/display/wave_trace.h"

namespace joltscope {

class WaveLodGraph : public QCPAbstractPlottable {
    Q_OBJECT

public:
    // The chart of the axes owns the graph (remove it with QCustomPlot::removePlottable).
    WaveLodGraph(QCPAxis* keyAxis, QCPAxis* valueAxis);

    // Shows `channel` (0 X, 1 Y, 2 Z) of `trace`; the three channels' graphs share one trace.
    void SetTrace(std::shared_ptr<const WaveTrace> trace, int channel);
    void ClearTrace();
    const std::shared_ptr<const WaveTrace>& Trace() const { return trace_; }
    int Channel() const { return channel_; }

    double selectTest(const QPointF& pos, bool onlySelectable,
                      QVariant* details = nullptr) const override;
    QCPRange getKeyRange(bool& foundRange,
                         QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* painter) override;
    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

private:
    void DrawStrokes(QCPPainter& painter, const QCPAxis& valueAxis, const QPen& pen) const;

    std::shared_ptr<const WaveTrace> trace_;
    int channel_ = 0;
    // Kept between repaints to spare the allocations.
    TraceDrawing drawing_;
    QVector<QPointF> pixels_;
};

} // namespace joltscope
