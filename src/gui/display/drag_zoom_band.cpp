/*
 * Draws the zoom rectangle as an item on the chart's overlay layer, hidden until Show gives it a
 * rectangle. Show and Hide repaint only that layer.
 */
#include "gui/display/drag_zoom_band.h"

namespace joltscope {

DragZoomBand::DragZoomBand(QCustomPlot& chart)
    : QCPLayerable(&chart, QStringLiteral("overlay")) {
    setVisible(false);
}

void DragZoomBand::Show(const QRect& rect) {
    rect_ = rect;
    setVisible(true);
    layer()->replot();
}

void DragZoomBand::Hide() {
    // When the band is already hidden, nothing is repainted.
    if (visible()) {
        setVisible(false);
        layer()->replot();
    }
}

void DragZoomBand::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    painter->setAntialiasing(false);
}

void DragZoomBand::draw(QCPPainter* painter) {
    painter->setPen(QPen(Qt::blue));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect_);
}

} // namespace joltscope
