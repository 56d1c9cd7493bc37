// Titles, series and looks of the main window's charts. The window definition holds the
// charts as plain widgets, so what it cannot describe is made here, once, at construction.
// Every series carries its name as objectName, so views find it with FindSeries().
#pragma once

#include <QCoreApplication>
#include <QString>

#include <qcustomplot.h>

namespace joltscope {

class ChartSetup {
    Q_DECLARE_TR_FUNCTIONS(ChartSetup)

public:
    // "Inital_Channel": the X, Y and Z waves of every channel in one chart.
    static void SetUpAllWavesChart(QCustomPlot& chart);
    static void SetUpTemperatureChart(QCustomPlot& chart);
    static void SetUpHumidityChart(QCustomPlot& chart);
    static void SetUpSpectrumChart(QCustomPlot& chart);

    // The chart's title text ("Unit: g" …), empty when it has none.
    static QString Title(const QCustomPlot& chart);

private:
    // The three wave series of the all-waves chart, in the channel colours.
    static void AddAccelerationWaveSeries(QCustomPlot& chart);
    static void SetTitle(QCustomPlot& chart, const QString& title);
};

template <class Series> Series* FindSeries(const QCustomPlot& chart, const QString& name) {
    return chart.findChild<Series*>(name, Qt::FindDirectChildrenOnly);
}

} // namespace joltscope
