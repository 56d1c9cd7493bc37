// The two charts beside the shocks table: the number of events in each 1 g band of resultant
// peak, the clipped ones stacked on top in their own colour, and the shock response spectrum of
// the picked event on log-log axes, one line per axis in the channel colours.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <qcustomplot.h>

#include "core/shocks_view/shock_statistics.h"

namespace joltscope {

struct ShockResponseSpectrum;

class ShockCharts {
    Q_DECLARE_TR_FUNCTIONS(ShockCharts)

public:
    // Series names, for finding them with FindSeries().
    static const QString kUnclippedBars;
    static const QString kClippedBars;
    static const QString kSpectrumSeries[3]; // X, Y, Z

    static void SetUpHistogram(QCustomPlot& chart);
    static void ShowHistogram(QCustomPlot& chart, const ShockPeakHistogram& histogram);

    static void SetUpSpectrum(QCustomPlot& chart);
    // `eventTime` names the event in the chart's title.
    static void ShowSpectrum(QCustomPlot& chart, const ShockResponseSpectrum& spectrum,
                             const QString& eventTime);
    static void ClearSpectrum(QCustomPlot& chart);
};

} // namespace joltscope
