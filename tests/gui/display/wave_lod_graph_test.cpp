// The level-of-detail graph must show what a line through every sample shows.
#include <QTemporaryDir>
#include <QTest>
#include <qcustomplot.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "core/display/instant.h"
#include "core/display/recording_waves.h"
#include "core/recordings/file_design.h"
#include "gen/recording_generator.h"
#include "gui/display/wave_lod_graph.h"

namespace joltscope {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 450;
const QColor kChannelColours[] = {Qt::red, Qt::blue, QColor(0, 128, 0)};

// Periodic samples each second from 10:00:00 and a burst of 1000 samples spread over every
// third second, with noise and single-sample spikes.
struct GeneratedSignal {
    std::vector<std::uint64_t> times;
    std::vector<float> values[WaveTrace::kChannels];

    GeneratedSignal() {
        std::mt19937 random(17);
        std::normal_distribution<float> noise(0.0F, 0.3F);
        std::uniform_int_distribution<int> spikeChance(0, 499);
        // X and Z spike outwards, Y either way: lines of different channels never cross.
        const float offsets[] = {11.0F, 0.0F, -11.0F};
        const float spikes[] = {4.0F, 5.0F, -4.0F};
        const auto add = [&](std::uint64_t time, double phase) {
            times.push_back(time);
            for (int channel = 0; channel < WaveTrace::kChannels; ++channel) {
                float spike = spikeChance(random) == 0 ? spikes[channel] : 0.0F;
                if (channel == 1 && times.size() % 2 == 0) {
                    spike = -spike;
                }
                values[channel].push_back(offsets[channel] +
                                          static_cast<float>(1.5 * std::sin(phase)) +
                                          noise(random) + spike);
            }
        };
        for (int second = 0; second < 400; ++second) {
            const std::uint64_t start = MillisecondsOfDay(10, 0, 0) + second * 1000;
            if (second % 3 == 1) {
                for (int k = 0; k < 1000; ++k) {
                    add(start + k, 0.05 * k);
                }
            } else {
                add(start, 0.1 * second);
            }
        }
    }

    std::shared_ptr<const WaveTrace> Trace() const {
        WaveTraceBuilder builder;
        for (std::size_t i = 0; i < times.size(); ++i) {
            builder.Append(times[i], values[0][i], values[1][i], values[2][i]);
        }
        return std::make_shared<const WaveTrace>(std::move(builder).Build());
    }
};

void SetUpChart(QCustomPlot& chart) {
    chart.setNotAntialiasedElements(QCP::aeAll);
    chart.yAxis->setRange(-16.0, 16.0);
}

// A generated trip of three days, opened as the program opens it: every sample of every entry
// in list order at its place on the chart (time of day, day, millisecond in its burst), then
// put in time order by a plain stable sort of all samples.
struct RecordingSignal {
    FileDesign recording;
    std::vector<std::uint64_t> times;
    std::vector<float> values[WaveTrace::kChannels];

    RecordingSignal() {
        gen::RecordingOptions options;
        options.seed = 5;
        options.length = {gen::LengthUnit::Seconds, 3 * gen::kSecondsPerDay};
        options.shocks = 150;
        options.burstSamples = 3000;
        options.intervalSeconds = 30;
        QTemporaryDir folder;
        const std::filesystem::path path = folder.filePath("trip.BIN").toStdString();
        if (!gen::WriteRecording(options, path).ok() || !recording.OpenFile(path)) {
            qFatal("the generated trip did not open");
        }
        std::vector<std::uint64_t> listed;
        std::vector<float> listedValues[WaveTrace::kChannels];
        const auto add = [&](std::uint64_t time, float x, float y, float z) {
            listed.push_back(time);
            listedValues[0].push_back(x);
            listedValues[1].push_back(y);
            listedValues[2].push_back(z);
        };
        std::size_t position = 0;
        for (const HourGroup& group : recording.GetHourGroups()) {
            for (const DataPoint& entry : group) {
                const std::uint32_t day = recording.GetEntryDays().DayAt(position++);
                if (!entry.HasBurst()) {
                    add(ChartMilliseconds(entry.time, day), entry.x, entry.y, entry.z);
                    continue;
                }
                const auto samples = recording.GetBurstSamples(entry.burst);
                for (std::size_t k = 0; k < samples.size(); ++k) {
                    add(ChartMilliseconds(entry.time, day, static_cast<int>(k)), samples[k].x,
                        samples[k].y, samples[k].z);
                }
            }
        }
        std::vector<std::size_t> order(listed.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return listed[a] < listed[b]; });
        for (const std::size_t i : order) {
            times.push_back(listed[i]);
            for (int channel = 0; channel < WaveTrace::kChannels; ++channel) {
                values[channel].push_back(listedValues[channel][i]);
            }
        }
    }

    std::shared_ptr<const WaveTrace> Trace() const {
        return std::make_shared<const WaveTrace>(BuildWaveTrace(recording));
    }
};

// The same chart twice: through the level-of-detail graphs, and through plain line graphs
// that hold every sample.
struct ChartPair {
    QCustomPlot lod;
    QCustomPlot full;

    // All channels, or only `onlyChannel` (>= 0) where channels of the signal cross.
    template <class Signal> explicit ChartPair(const Signal& signal, int onlyChannel = -1) {
        SetUpChart(lod);
        SetUpChart(full);
        const std::shared_ptr<const WaveTrace> trace = signal.Trace();
        QVector<double> keys;
        for (const std::uint64_t time : signal.times) {
            keys.push_back(InstantOfMilliseconds(time));
        }
        for (int channel = 0; channel < WaveTrace::kChannels; ++channel) {
            if (onlyChannel >= 0 && channel != onlyChannel) {
                continue;
            }
            auto* graph = new WaveLodGraph(lod.xAxis, lod.yAxis);
            graph->SetTrace(trace, channel);
            graph->setPen(QPen(kChannelColours[channel]));

            QCPGraph* line = full.addGraph();
            line->setAdaptiveSampling(false);
            line->setPen(QPen(kChannelColours[channel]));
            line->setData(
                keys, QVector<double>(signal.values[channel].begin(), signal.values[channel].end()),
                true);
        }
    }

    void ShowTimes(double lower, double upper) {
        lod.xAxis->setRange(lower, upper);
        full.xAxis->setRange(lower, upper);
    }
};

// A column crossed by many samples is filled from its minimum to its maximum, where Qt's
// aliased one-pixel line through every sample decides row by row which of two neighbouring
// columns a steep segment lights, and lights the row of a turning point only when a segment
// crosses the row's centre. So a run of pixels can sit one column further right or end one
// row higher or lower than in the full drawing, never further away. Hence: every pixel of a
// channel in one picture has the same colour within one pixel in the other, and such
// differences stay few.
struct Comparison {
    int lit = 0;       // pixels of a channel colour in the full drawing
    int differing = 0; // pixels that differ at all
    int unmatched = 0; // channel pixels without the same colour within one pixel in the other
};

bool IsChannelColour(QRgb pixel) {
    return std::any_of(std::begin(kChannelColours), std::end(kChannelColours),
                       [pixel](const QColor& colour) { return colour.rgb() == pixel; });
}

bool HasColourNear(const QImage& image, int x, int y, QRgb colour) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) == colour) {
                return true;
            }
        }
    }
    return false;
}

Comparison Compare(const QImage& lod, const QImage& full) {
    Comparison result;
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            const QRgb a = lod.pixel(x, y);
            const QRgb b = full.pixel(x, y);
            result.lit += IsChannelColour(b);
            if (a == b) {
                continue;
            }
            ++result.differing;
            if ((IsChannelColour(a) && !HasColourNear(full, x, y, a)) ||
                (IsChannelColour(b) && !HasColourNear(lod, x, y, b))) {
                ++result.unmatched;
            }
        }
    }
    return result;
}

} // namespace

class WaveLodGraphTest : public QObject {
    Q_OBJECT

private slots:
    void drawsWhatALineThroughEverySampleDraws_data();
    void drawsWhatALineThroughEverySampleDraws();
    void drawsATripOfDaysAsLinesThroughEverySample_data();
    void drawsATripOfDaysAsLinesThroughEverySample();
};

namespace {

void ExpectTheSamePicture(ChartPair& charts) {
    const QImage lod = charts.lod.toPixmap(kWidth, kHeight).toImage();
    const QImage full = charts.full.toPixmap(kWidth, kHeight).toImage();
    const Comparison result = Compare(lod, full);
    qInfo("%d pixels differ, %d lit in the full drawing", result.differing, result.lit);
    QVERIFY(result.lit > 1000);
    QCOMPARE(result.unmatched, 0);
    QVERIFY(result.differing <= result.lit * 3 / 100);
}

} // namespace

void WaveLodGraphTest::drawsWhatALineThroughEverySampleDraws_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    const double start = InstantOfMilliseconds(MillisecondsOfDay(10, 0, 0));
    const double end = InstantOfMilliseconds(MillisecondsOfDay(10, 6, 39, 999));
    const double burst = InstantOfMilliseconds(MillisecondsOfDay(10, 3, 31, 0));
    const double millisecond = 1.0 / kMillisecondsPerDay;
    // About 600, 60, 12, 3 and 0.2 samples per pixel column inside a burst.
    QTest::newRow("full view") << start << end;
    QTest::newRow("a tenth") << start + (end - start) * 0.45 << start + (end - start) * 0.55;
    QTest::newRow("eight seconds") << burst - 3000 * millisecond << burst + 5000 * millisecond;
    QTest::newRow("two seconds") << burst - 500 * millisecond << burst + 1500 * millisecond;
    QTest::newRow("150 ms of a burst") << burst + 400 * millisecond << burst + 550 * millisecond;
}

void WaveLodGraphTest::drawsWhatALineThroughEverySampleDraws() {
    QFETCH(double, from);
    QFETCH(double, to);
    static const GeneratedSignal signal;
    ChartPair charts(signal);
    charts.ShowTimes(from, to);
    ExpectTheSamePicture(charts);
}

void WaveLodGraphTest::drawsATripOfDaysAsLinesThroughEverySample_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    // The trip starts at 08:00:00 on its first day and ends on its fourth.
    QTest::newRow("inside the second day") << 1 + 9.0 / 24 << 1 + 15.0 / 24;
    QTest::newRow("across the second midnight") << 1 + 22.0 / 24 << 2 + 2.0 / 24;
}

void WaveLodGraphTest::drawsATripOfDaysAsLinesThroughEverySample() {
    QFETCH(double, from);
    QFETCH(double, to);
    static const RecordingSignal signal;
    QVERIFY(signal.recording.GetEndDay() == 3);
    // X and Y both swing about 0 g and cross: each channel is compared on its own.
    for (int channel = 0; channel < WaveTrace::kChannels; ++channel) {
        ChartPair charts(signal, channel);
        charts.ShowTimes(from, to);
        ExpectTheSamePicture(charts);
    }
}

} // namespace joltscope

QTEST_MAIN(joltscope::WaveLodGraphTest)
#include "wave_lod_graph_test.moc"
