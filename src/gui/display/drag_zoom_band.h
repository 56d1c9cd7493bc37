// The rectangle shown while the user drags out a zoom, in a blue pen on the chart's overlay
// layer, which repaints on its own without redrawing the waves.
#pragma once

#include <qcustomplot.h>

namespace joltscope {

class DragZoomBand : public QCPLayerable {
    Q_OBJECT

public:
    // The chart owns the band.
    explicit DragZoomBand(QCustomPlot& chart);

    void Show(const QRect& rect);
    void Hide();
    QRect Rect() const { return rect_; }

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;

private:
    QRect rect_;
};

} // namespace joltscope
