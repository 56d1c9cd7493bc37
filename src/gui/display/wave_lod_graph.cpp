#include "gui/display/wave_lod_graph.h"

#include "core/display/instant.h"
#include "gui/display/axis_scale.h"

namespace joltscope {

WaveLodGraph::WaveLodGraph(QCPAxis* keyAxis, QCPAxis* valueAxis)
    : QCPAbstractPlottable(keyAxis, valueAxis) {
    setSelectable(QCP::stNone);
}

void WaveLodGraph::SetTrace(std::shared_ptr<const WaveTrace> trace, int channel) {
    trace_ = std::move(trace);
    channel_ = channel;
}

void WaveLodGraph::ClearTrace() {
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
    const QCPRange range(InstantOfMilliseconds(trace_->Times().front()),
                         InstantOfMilliseconds(trace_->Times().back()));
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
    if (inKeyRange != QCPRange()) {
        const auto before = [](double instant) {
            return [instant](std::uint32_t milliseconds) {
                return InstantOfMilliseconds(milliseconds) < instant;
            };
        };
        begin = trace_->PartitionPoint(0, end, before(inKeyRange.lower));
        end = trace_->PartitionPoint(begin, end, [&](std::uint32_t milliseconds) {
            return InstantOfMilliseconds(milliseconds) <= inKeyRange.upper;
        });
    }
    const MinMax extremes = trace_->Pyramid(channel_).Query(trace_->Values(channel_), begin, end);
    if (extremes.Empty()) {
        return {};
    }
    QCPRange range(extremes.min, extremes.max);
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
    if (!trace_ || keyAxis == nullptr || valueAxis == nullptr ||
        keyAxis->orientation() != Qt::Horizontal) {
        return;
    }
    const QRect columns = clipRect();
    BuildTracePolyline(*trace_, channel_, ScaleOf(*keyAxis), columns.left(), columns.width(),
                       polyline_);
    pixels_.resize(static_cast<qsizetype>(polyline_.size()));
    for (std::size_t i = 0; i < polyline_.size(); ++i) {
        pixels_[static_cast<qsizetype>(i)] =
            QPointF(polyline_[i].x, valueAxis->coordToPixel(polyline_[i].value));
    }
    applyDefaultAntialiasingHint(painter);
    QPen pen = mPen;
    if (!painter->modes().testFlag(QCPPainter::pmVectorized) && pen.widthF() <= 1.0) {
        pen.setWidth(0); // a cosmetic pen draws one pixel wide, and much faster
    }
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPolyline(pixels_.constData(), static_cast<int>(pixels_.size()));
}

void WaveLodGraph::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
    applyDefaultAntialiasingHint(painter);
    painter->setPen(mPen);
    painter->drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
}

} // namespace joltscope
