// Fills the main window's charts from a recording: temperature and humidity, the peak
// frequencies and the acceleration waves; and shows or hides one channel's series.
#pragma once

#include <memory>

#include "core/analysis/block_filter.h" // Channel
#include "core/display/view_geometry.h"

class QCustomPlot;

namespace joltscope {

class FileDesign;
class WaveTrace;

// "SeriesT" and "SeriesH": every periodic entry at its whole second; switched on.
void FillClimateSeries(QCustomPlot& temperatureChart, QCustomPlot& humidityChart,
                       const FileDesign& recording);

// "Serial_FFT_X", "_Y", "_Z": the peak frequencies below the drawing limit; switched on.
// Returns the spectrum view's value range.
AxisRange FillSpectrumView(QCustomPlot& spectrumChart, const FileDesign& recording);

// "Series_X_Wave", "_Y_", "_Z_" draw the trace (built beforehand, off the UI thread).
void ShowWaveTrace(QCustomPlot& allWavesChart, const std::shared_ptr<const WaveTrace>& trace);

// Switches the channel's wave and spectrum series on or off, with the two series of the
// window definition that go with them ("Series_After_X", "Series_Bar_X").
void ShowChannelSeries(QCustomPlot& allWavesChart, QCustomPlot& spectrumChart, Channel channel,
                       bool shown);

} // namespace joltscope
