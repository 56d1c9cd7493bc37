/*
 * Turns a loaded recording into chart points and hands them to named series on the main window's
 * charts. PrepareDrawing runs MakeChartSeries on a second thread while it builds the wave trace on
 * the calling one, then stores both in the LoadedRecording. ShowChartSeries and ShowWaveTrace
 * later pass these to series looked up by name, and ShowChannelSeries switches one channel's four
 * series. Every series name used here must already exist on its chart.
 */
#include "gui/display/recording_charts.h"

#include <qcustomplot.h>

#include <algorithm>
#include <future>

#include "core/display/instant.h"
#include "core/display/recording_waves.h"
#include "core/display/time_order.h"
#include "core/recordings/file_design.h"
#include "gui/display/chart_setup.h"
#include "gui/display/wave_lod_graph.h"
#include "gui/recordings/recording_loader.h"

namespace joltscope {
namespace {

// The enum values index the three-element arrays and the letter list, so X, Y and Z must be 0, 1
// and 2.
constexpr Channel channels[] = {Channel::X, Channel::Y, Channel::Z};

QString ChannelLetter(Channel channel) {
    return QStringList{"X", "Y", "Z"}[static_cast<int>(channel)];
}

// Debug builds stop on a missing series; the returned reference assumes the name exists.
QCPGraph& Graph(const QCustomPlot& chart, const QString& name) {
    auto* graph = FindSeries<QCPGraph>(chart, name);
    Q_ASSERT(graph != nullptr);
    return *graph;
}

// The chart keeps a series in time order, as a time-axis line series does.
void PutInOrder(QVector<QCPGraphData>& points) {
    // Only keys are compared, so points at equal instants keep their input order under
    // stable_sort.
    const auto earlier = [](const QCPGraphData& a, const QCPGraphData& b) { return a.key < b.key; };
    // The check is a single pass, so input already in time order is not sorted again.
    if (!std::is_sorted(points.cbegin(), points.cend(), earlier)) {
        std::stable_sort(points.begin(), points.end(), earlier);
    }
}

void SetPoints(QCPGraph& series, QVector<QCPGraphData> points) {
    // The true argument tells QCustomPlot the keys are already sorted, which PutInOrder ensures,
    // so it skips its own sort.
    series.data()->set(points, true);
    series.setVisible(true);
}

} // namespace

ChartSeries MakeChartSeries(const FileDesign& recording) {
    // Each list is made at its final size, so none is copied to grow or to shrink.
    ChartSeries series;
    // Counts the entries without a burst, which is exactly how many points the second pass appends
    // to each list.
    qsizetype periodicEntries = 0;
    for (const HourGroup& group : recording.GetHourGroups()) {
        periodicEntries += std::count_if(group.begin(), group.end(),
                                         [](const DataPoint& entry) { return !entry.HasBurst(); });
    }
    series.temperature.reserve(periodicEntries);
    series.humidity.reserve(periodicEntries);
    const EntryDays& days = recording.GetEntryDays();
    // Counts every entry, bursts included, because the day list is indexed over all entries.
    // Incrementing before the burst check keeps it in step.
    std::size_t position = 0; // in list order over all hour lists
    for (const HourGroup& group : recording.GetHourGroups()) {
        for (const DataPoint& entry : group) {
            const std::uint32_t day = days.DayAt(position++);
            if (entry.HasBurst()) {
                continue; // temperature and humidity of bursts are not drawn
            }
            const double instant = InstantOfMilliseconds(ChartMilliseconds(entry.time, day));
            series.temperature.append({instant, static_cast<double>(entry.temperature)});
            series.humidity.append({instant, static_cast<double>(entry.humidity)});
        }
    }

    const SpectrumPoints points =
        SelectSpectrumPoints(recording.GetPeakFrequencies(), recording.GetPeakFrequencyDays());
    // The channel value picks its frequency list. All three lists share points.milliseconds at the
    // same index, so none may be longer than it.
    const std::vector<float>* values[] = {&points.x, &points.y, &points.z};
    for (const Channel channel : channels) {
        const std::vector<float>& frequencies = *values[static_cast<int>(channel)];
        QVector<QCPGraphData>& spectrum = series.spectrum[static_cast<int>(channel)];
        spectrum.reserve(static_cast<qsizetype>(frequencies.size()));
        for (std::size_t i = 0; i < frequencies.size(); ++i) {
            spectrum.append({InstantOfMilliseconds(points.milliseconds[i]), frequencies[i]});
        }
    }
    series.spectrumRange = points.valueRange;

    // Sorted before hand-off because SetPoints declares every series already sorted.
    for (QVector<QCPGraphData>* points :
         {&series.temperature, &series.humidity, &series.spectrum[0], &series.spectrum[1],
          &series.spectrum[2]}) {
        PutInOrder(*points);
    }
    return series;
}

void PrepareDrawing(LoadedRecording& recording) {
    // The design is captured by reference, so the thread and BuildWaveTrace read the same
    // FileDesign, which must not change until get returns.
    auto series = std::async(std::launch::async,
                             [&design = recording.design] { return MakeChartSeries(design); });
    recording.waves = std::make_shared<const WaveTrace>(BuildWaveTrace(recording.design));
    // get waits for the thread and rethrows anything MakeChartSeries threw; by then
    // recording.waves is already set.
    recording.chartSeries = std::make_shared<ChartSeries>(series.get());
}

void ShowChartSeries(QCustomPlot& temperatureChart, QCustomPlot& humidityChart,
                     QCustomPlot& spectrumChart, ChartSeries series) {
    SetPoints(Graph(temperatureChart, QStringLiteral("SeriesT")), std::move(series.temperature));
    SetPoints(Graph(humidityChart, QStringLiteral("SeriesH")), std::move(series.humidity));
    for (const Channel channel : channels) {
        SetPoints(Graph(spectrumChart, QStringLiteral("Serial_FFT_") + ChannelLetter(channel)),
                  std::move(series.spectrum[static_cast<int>(channel)]));
    }
}

void ShowWaveTrace(QCustomPlot& allWavesChart, const std::shared_ptr<const WaveTrace>& trace) {
    for (const Channel channel : channels) {
        const QString name = QStringLiteral("Series_%1_Wave").arg(ChannelLetter(channel));
        // All three graphs share one trace and differ only in the channel index they draw.
        FindSeries<WaveLodGraph>(allWavesChart, name)->SetTrace(trace, static_cast<int>(channel));
    }
}

void ShowChannelSeries(QCustomPlot& allWavesChart, QCustomPlot& spectrumChart, Channel channel,
                       bool shown) {
    const QString letter = ChannelLetter(channel);
    // Each channel has four series: its wave and after series on the waves chart, and its spectrum
    // line and bars on the spectrum chart. Each is handled as a QCPAbstractPlottable, so graphs
    // and bars alike are switched.
    for (const auto& [chart, name] :
         {std::pair{&allWavesChart, QStringLiteral("Series_%1_Wave").arg(letter)},
          std::pair{&allWavesChart, QStringLiteral("Series_After_") + letter},
          std::pair{&spectrumChart, QStringLiteral("Serial_FFT_") + letter},
          std::pair{&spectrumChart, QStringLiteral("Series_Bar_") + letter}}) {
        FindSeries<QCPAbstractPlottable>(*chart, name)->setVisible(shown);
    }
}

} // namespace joltscope
