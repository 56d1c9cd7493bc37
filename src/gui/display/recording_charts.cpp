#include "gui/display/recording_charts.h"

#include <qcustomplot.h>

#include <algorithm>

#include "core/display/instant.h"
#include "core/display/recording_waves.h"
#include "core/display/time_order.h"
#include "core/recordings/file_design.h"
#include "gui/display/chart_setup.h"
#include "gui/display/wave_lod_graph.h"

namespace joltscope {
namespace {

constexpr Channel channels[] = {Channel::X, Channel::Y, Channel::Z};

QString ChannelLetter(Channel channel) {
    return QStringList{"X", "Y", "Z"}[static_cast<int>(channel)];
}

QCPGraph& Graph(const QCustomPlot& chart, const QString& name) {
    auto* graph = FindSeries<QCPGraph>(chart, name);
    Q_ASSERT(graph != nullptr);
    return *graph;
}

void SetPoints(QCPGraph& series, QVector<QCPGraphData> points) {
    // The chart keeps a series in time order, as a time-axis line series does. Points in
    // order already (the usual case) are handed over without a second copy.
    const auto earlier = [](const QCPGraphData& a, const QCPGraphData& b) { return a.key < b.key; };
    if (!std::is_sorted(points.cbegin(), points.cend(), earlier)) {
        std::stable_sort(points.begin(), points.end(), earlier);
    }
    points.squeeze();
    series.data()->set(points, true);
    series.setVisible(true);
}

} // namespace

void FillClimateSeries(QCustomPlot& temperatureChart, QCustomPlot& humidityChart,
                       const FileDesign& recording) {
    QVector<QCPGraphData> temperature;
    QVector<QCPGraphData> humidity;
    const EntryDays& days = recording.GetEntryDays();
    std::size_t position = 0; // in list order over all hour lists
    for (const HourGroup& group : recording.GetHourGroups()) {
        for (const DataPoint& entry : group) {
            const std::uint32_t day = days.DayAt(position++);
            if (entry.HasBurst()) {
                continue; // temperature and humidity of bursts are not drawn
            }
            const double instant = InstantOfMilliseconds(ChartMilliseconds(entry.time, day));
            temperature.append({instant, static_cast<double>(entry.temperature)});
            humidity.append({instant, static_cast<double>(entry.humidity)});
        }
    }
    SetPoints(Graph(temperatureChart, QStringLiteral("SeriesT")), std::move(temperature));
    SetPoints(Graph(humidityChart, QStringLiteral("SeriesH")), std::move(humidity));
}

AxisRange FillSpectrumView(QCustomPlot& spectrumChart, const FileDesign& recording) {
    const SpectrumPoints points =
        SelectSpectrumPoints(recording.GetPeakFrequencies(), recording.GetPeakFrequencyDays());
    const std::vector<float>* values[] = {&points.x, &points.y, &points.z};
    for (const Channel channel : channels) {
        const std::vector<float>& frequencies = *values[static_cast<int>(channel)];
        QVector<QCPGraphData> series;
        series.reserve(static_cast<qsizetype>(frequencies.size()));
        for (std::size_t i = 0; i < frequencies.size(); ++i) {
            series.append({InstantOfMilliseconds(points.milliseconds[i]), frequencies[i]});
        }
        SetPoints(Graph(spectrumChart, QStringLiteral("Serial_FFT_") + ChannelLetter(channel)),
                  std::move(series));
    }
    return points.valueRange;
}

void ShowWaveTrace(QCustomPlot& allWavesChart, const std::shared_ptr<const WaveTrace>& trace) {
    for (const Channel channel : channels) {
        const QString name = QStringLiteral("Series_%1_Wave").arg(ChannelLetter(channel));
        FindSeries<WaveLodGraph>(allWavesChart, name)->SetTrace(trace, static_cast<int>(channel));
    }
}

void ShowChannelSeries(QCustomPlot& allWavesChart, QCustomPlot& spectrumChart, Channel channel,
                       bool shown) {
    const QString letter = ChannelLetter(channel);
    for (const auto& [chart, name] :
         {std::pair{&allWavesChart, QStringLiteral("Series_%1_Wave").arg(letter)},
          std::pair{&allWavesChart, QStringLiteral("Series_After_") + letter},
          std::pair{&spectrumChart, QStringLiteral("Serial_FFT_") + letter},
          std::pair{&spectrumChart, QStringLiteral("Series_Bar_") + letter}}) {
        FindSeries<QCPAbstractPlottable>(*chart, name)->setVisible(shown);
    }
}

} // namespace joltscope
