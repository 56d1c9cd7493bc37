#include "gui/reports/wave_picture.h"

#include <QBuffer>
#include <qcustomplot.h>

#include "core/display/recording_waves.h"
#include "core/recordings/file_design.h"
#include "gui/display/chart_setup.h"
#include "gui/display/recording_charts.h"
#include "gui/display/wave_point.h"

namespace joltscope {
namespace {

constexpr int kPictureWidth = 700;
constexpr int kPictureHeight = 500;
constexpr double kPictureScale = 2.0;
constexpr AxisRange kAccelerationRange{-16.0, 16.0};

} // namespace

QPixmap CaptureAllWaves(QCustomPlot& allWavesChart) {
    // The chart chooses its time labels by the axis width of its last layout, so the first
    // drawing lays it out at the picture's size and the second draws the picture; the chart
    // on screen is laid out at its own size again at its next repaint.
    allWavesChart.toPixmap(kPictureWidth, kPictureHeight, kPictureScale);
    QPixmap picture = allWavesChart.toPixmap(kPictureWidth, kPictureHeight, kPictureScale);
    picture.setDevicePixelRatio(kPictureScale); // shown at 700 × 500 on screen
    allWavesChart.replot(QCustomPlot::rpQueuedReplot);
    return picture;
}

QPixmap DrawAllWaves(const FileDesign& recording) {
    QCustomPlot chart;
    chart.resize(kPictureWidth, kPictureHeight);
    ChartSetup::SetUpAllWavesChart(chart);
    ShowWaveTrace(chart, std::make_shared<const WaveTrace>(BuildWaveTrace(recording)));
    CWavePoint view;
    view.Bind(chart);
    const AxisRange time = RecordingTimeRange(recording);
    view.SetFullXRange(time.lower, time.upper);
    view.SetFullYRange(kAccelerationRange.lower, kAccelerationRange.upper);
    view.Restore();
    return CaptureAllWaves(chart);
}

std::vector<std::uint8_t> PngBytes(const QPixmap& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

} // namespace joltscope
