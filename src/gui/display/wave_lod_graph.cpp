/*
 * Implements the QCustomPlot plottable that draws one channel of a shared WaveTrace. SetTrace and
 * ClearTrace swap the trace. getKeyRange reports the trace's time span, and getValueRange reports
 * the extremes of the samples inside a requested key range. draw asks BuildTraceDrawing for
 * per-column strokes and a polyline at the current scale, then paints the strokes first and the
 * polyline over them. The drawing buffers are members reused from one repaint to the next.
 */
#include "gui/display/wave_lod_graph.h"

#include <algorithm>
#include <cmath>

#include "core/display/instant.h"
#include "gui/display/axis_scale.h"

namespace joltscope {

WaveLodGraph::WaveLodGraph(QCPAxis* keyAxis, QCPAxis* valueAxis)
    : QCPAbstractPlottable(keyAxis, valueAxis) {
    // Together with selectTest returning -1, the graph never takes clicks.
    setSelectable(QCP::stNone);
}

void WaveLodGraph::SetTrace(std::shared_ptr<const WaveTrace> trace, int channel) {
    trace_ = std::move(trace);
    channel_ = channel;
}

void WaveLodGraph::ClearTrace() {
    // After this, draw paints nothing and both range queries report no range.
    trace_.reset();
}

double WaveLodGraph::selectTest(const QPointF& /*pos*/, bool /*onlySelectable*/,
                                QVariant* /*details*/) const {
    return -1.0; // the waves are not selectable
}

QCPRange WaveLodGraph::getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain) const {
    foundRange = false;
    if (!trace_ || trace_->Empty()) {
        return {};
    }
    const QCPRange range(InstantOfMilliseconds(trace_->Times().Front()),
                         InstantOfMilliseconds(trace_->Times().Back()));
    // Only a request limited to the negative domain is refused.
    foundRange = inSignDomain != QCP::sdNegative; // instants are never negative
    return range;
}

QCPRange WaveLodGraph::getValueRange(bool& foundRange, QCP::SignDomain inSignDomain,
                                     const QCPRange& inKeyRange) const {
    foundRange = false;
    if (!trace_ || trace_->Empty()) {
        return {};
    }
    std::size_t begin = 0;
    std::size_t end = trace_->Size();
    // A default QCPRange stands for the whole trace; any other range narrows the samples to those
    // inside it.
    if (inKeyRange != QCPRange()) {
        // Samples of whole milliseconds from lower to upper.
        const auto millisecond = [](double milliseconds) {
            // The clamp keeps negative or very large values from overflowing the cast to an
            // unsigned integer.
            return static_cast<std::uint64_t>(std::clamp(milliseconds, 0.0, 1e12));
        };
        // Rounding the lower bound up makes begin the first sample at or after it.
        begin =
            trace_->FirstAtOrAfter(millisecond(std::ceil(inKeyRange.lower * kMillisecondsPerDay)));
        // Rounding down and adding one makes end exclusive. For an upper bound of 1000.7 ms, end
        // is the first sample at 1001 ms or later.
        end = trace_->FirstAtOrAfter(
            millisecond(std::floor(inKeyRange.upper * kMillisecondsPerDay) + 1.0));
    }
    const MinMax extremes = trace_->Extremes(channel_, begin, end);
    if (extremes.Empty()) {
        return {};
    }
    QCPRange range(extremes.min, extremes.max);
    // Cutting to a sign domain can cross the bounds. Extremes of -2 to -1 cut to positive become 0
    // to -1, which the check below reports as not found.
    if (inSignDomain == QCP::sdPositive) {
        range.lower = std::max(range.lower, 0.0);
    } else if (inSignDomain == QCP::sdNegative) {
        range.upper = std::min(range.upper, 0.0);
    }
    foundRange = range.lower <= range.upper;
    return range;
}

void WaveLodGraph::draw(QCPPainter* painter) {
    QCPAxis* keyAxis = mKeyAxis.data();
    QCPAxis* valueAxis = mValueAxis.data();
    // Only a horizontal key axis is drawn, since column positions come from the key axis's pixel
    // scale.
    if (!trace_ || keyAxis == nullptr || valueAxis == nullptr ||
        keyAxis->orientation() != Qt::Horizontal) {
        return;
    }
    const QRect columns = clipRect();
    // Strokes and polyline are computed for the clip rectangle's pixel columns, reusing drawing_'s
    // storage.
    BuildTraceDrawing(*trace_, channel_, ScaleOf(*keyAxis), columns.left(), columns.width(),
                      drawing_);
    // Only values are converted here, because the polyline's x is already in pixels.
    pixels_.resize(static_cast<qsizetype>(drawing_.polyline.size()));
    for (std::size_t i = 0; i < drawing_.polyline.size(); ++i) {
        pixels_[static_cast<qsizetype>(i)] =
            QPointF(drawing_.polyline[i].x, valueAxis->coordToPixel(drawing_.polyline[i].value));
    }
    QPen pen = mPen;
    if (!painter->modes().testFlag(QCPPainter::pmVectorized) && pen.widthF() <= 1.0) {
        pen.setWidth(0); // a cosmetic pen draws one pixel wide, and much faster
    }
    // DrawStrokes may switch antialiasing off, so the hint is applied again before the polyline.
    DrawStrokes(*painter, *valueAxis, pen);
    applyDefaultAntialiasingHint(painter);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPolyline(pixels_.constData(), static_cast<int>(pixels_.size()));
}

void WaveLodGraph::DrawStrokes(QCPPainter& painter, const QCPAxis& valueAxis,
                               const QPen& pen) const {
    // The rectangle path needs a cosmetic solid pen on a raster painter. Vector export and wide or
    // dashed pens take the line path below.
    if (pen.isCosmetic() && pen.style() == Qt::SolidLine &&
        !painter.modes().testFlag(QCPPainter::pmVectorized)) {
        // The rows a one-pixel line from the minimum to the maximum lights: those whose centre
        // it passes. Rows far outside the plot are cut off first, to stay within integer range.
        const QRect plot = clipRect();
        const auto y = [&](float value) {
            return std::clamp(valueAxis.coordToPixel(value), plot.top() - 1.0, plot.bottom() + 1.0);
        };
        painter.setAntialiasing(false); // the rectangles cover whole pixels
        for (const ColumnStroke& stroke : drawing_.strokes) {
            // Rounding y + 0.5 down gives the first row whose centre lies at or below the maximum.
            // A maximum at pixel 10.3 gives row 10, and a minimum at 12.6 gives bottom row 12, so
            // rows 10 to 12 are filled.
            const int top = static_cast<int>(std::floor(y(stroke.max) + 0.5));
            const int bottom = static_cast<int>(std::floor(y(stroke.min) + 0.5)) - 1;
            // A stroke between two row centres lights no row. For example, max 10.6 and min 11.4
            // give top 11 and bottom 10; the polyline still covers it.
            if (top <= bottom) {
                painter.fillRect(QRect(stroke.column, top, 1, bottom - top + 1), pen.brush());
            }
        }
        return;
    }
    applyDefaultAntialiasingHint(&painter);
    painter.setPen(pen);
    for (const ColumnStroke& stroke : drawing_.strokes) {
        // The half-pixel shift centres the line in its column.
        const double x = stroke.column + 0.5;
        painter.drawLine(
            QLineF(x, valueAxis.coordToPixel(stroke.max), x, valueAxis.coordToPixel(stroke.min)));
    }
}

void WaveLodGraph::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
    applyDefaultAntialiasingHint(painter);
    painter->setPen(mPen);
    painter->drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
}

} // namespace joltscope
