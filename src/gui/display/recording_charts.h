// Fills the main window's charts from a recording: temperature and humidity, the peak
// frequencies and the acceleration waves, prepared off the UI thread; and shows or hides one
// channel's series.
#pragma once

#include <QVector>
#include <qcustomplot.h>

#include <array>
#include <memory>

#include "core/analysis/block_filter.h" // Channel
#include "core/display/view_geometry.h"

namespace joltscope {

class FileDesign;
class WaveTrace;
struct LoadedRecording;

// The points of the temperature, humidity and spectrum charts, made off the UI thread.
struct ChartSeries {
    QVector<QCPGraphData> temperature; // every periodic entry at its whole second
    QVector<QCPGraphData> humidity;
    std::array<QVector<QCPGraphData>, 3> spectrum; // X, Y, Z: peaks below the drawing limit
    AxisRange spectrumRange;
};

ChartSeries MakeChartSeries(const FileDesign& recording);

// The preparation step of a recording's load: the waves in time order with their pyramids and
// beside them, on a second thread, the points of the other charts.
void PrepareDrawing(LoadedRecording& recording);

// "SeriesT", "SeriesH" and "Serial_FFT_X", "_Y", "_Z" take the points; switched on.
void ShowChartSeries(QCustomPlot& temperatureChart, QCustomPlot& humidityChart,
                     QCustomPlot& spectrumChart, ChartSeries series);

// "Series_X_Wave", "_Y_", "_Z_" draw the trace (built beforehand, off the UI thread).
void ShowWaveTrace(QCustomPlot& allWavesChart, const std::shared_ptr<const WaveTrace>& trace);

// Switches the channel's wave and spectrum series on or off, with the two series of the
// window definition that go with them ("Series_After_X", "Series_Bar_X").
void ShowChannelSeries(QCustomPlot& allWavesChart, QCustomPlot& spectrumChart, Channel channel,
                       bool shown);

} // namespace joltscope
