// Draws three channels of 17 million samples each in a 1600 x 900 all-waves chart and prints:
// building the trace (time order, pyramids) before and after Qt started in this process, one
// full-view repaint, a repaint at 1 % zoom, a pan step at that zoom, and the memory of the data
// and of the process. With --qcpgraph it also repaints the same samples held by QCustomPlot's
// own line graphs, for comparison.
//
// The samples are made here: a day with a burst of 1000 samples every fifth second (at
// millisecond spacing, as the chart spreads a burst over its second) and a periodic sample in
// each other second. Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QElapsedTimer>
#include <qcustomplot.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/display/instant.h"
#include "core/display/min_max_pyramid.h"
#include "core/display/wave_trace.h"
#include "gui/display/wave_lod_graph.h"

namespace {

using namespace joltscope;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1600;
constexpr int kHeight = 900;
constexpr int kBursts = 17'000;
constexpr int kSecondsPerBurst = 5;
constexpr int kBurstSamples = 1000;
constexpr int kRepaints = 15;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Resident and peak resident memory of this process, in MiB.
std::pair<double, double> ProcessMemory() {
    std::ifstream status("/proc/self/status");
    std::string line;
    double rss = 0.0;
    double peak = 0.0;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            rss = std::stod(line.substr(6)) / 1024.0;
        } else if (line.rfind("VmHWM:", 0) == 0) {
            peak = std::stod(line.substr(6)) / 1024.0;
        }
    }
    return {rss, peak};
}

// A small fast generator: the benchmark measures drawing, not random numbers.
struct Noise {
    std::uint32_t state = 2026;
    float operator()() {
        state = state * 1'664'525U + 1'013'904'223U;
        return static_cast<float>(state >> 8) / 16'777'216.0F - 0.5F;
    }
};

// With `earlierBursts`, every hundredth burst carries a time a minute before its place in the
// list, as a recorder whose clock was set back would write it, so the trace has to be sorted.
WaveTraceBuilder MakeSamples(bool earlierBursts) {
    WaveTraceBuilder builder;
    Noise noise;
    for (int burst = 0; burst < kBursts; ++burst) {
        const int first = burst * kSecondsPerBurst;
        for (int second = first; second < first + kSecondsPerBurst - 1; ++second) {
            builder.Append(static_cast<std::uint32_t>(second) * 1000, 0.02F * noise(),
                           0.02F * noise(), 1.0F + 0.02F * noise());
        }
        // A shock: a decaying ring with one sharp spike.
        const int shift = earlierBursts && burst % 100 == 99 ? 60 : 0;
        const std::uint32_t start =
            static_cast<std::uint32_t>(first + kSecondsPerBurst - 1 - shift) * 1000;
        const float strength = 2.0F + 12.0F * (noise() + 0.5F);
        for (int k = 0; k < kBurstSamples; ++k) {
            const float ring = strength * std::exp(-k / 150.0F) * std::sin(k * 0.3F);
            const float spike = k == 500 ? strength : 0.0F;
            builder.Append(start + k, ring + 0.1F * noise() + spike, 0.7F * ring + 0.1F * noise(),
                           1.0F - 0.5F * ring + 0.1F * noise());
        }
    }
    return builder;
}

double MedianRepaint(QCustomPlot& chart, int count, const std::function<void()>& change) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        change();
        QElapsedTimer timer;
        timer.start();
        chart.replot(QCustomPlot::rpImmediateRefresh);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void PrintRepaints(const char* title, QCustomPlot& chart, double first, double last) {
    const double span = last - first;
    const double centre = (first + last) / 2;
    const double zoomed = span / 100;
    const double panStep = zoomed * 10 / chart.axisRect()->width(); // ten pixels
    std::printf("%s\n", title);
    std::printf("  full view repaint       %8.2f ms\n",
                MedianRepaint(chart, kRepaints, [&] { chart.xAxis->setRange(first, last); }));
    std::printf("  1 %% zoom repaint        %8.2f ms\n", MedianRepaint(chart, kRepaints, [&] {
                    chart.xAxis->setRange(centre - zoomed / 2, centre + zoomed / 2);
                }));
    std::printf("  pan step (10 px) at 1 %% %8.2f ms\n", MedianRepaint(chart, kRepaints, [&] {
                    chart.xAxis->setRange(chart.xAxis->range().lower + panStep,
                                          chart.xAxis->range().upper + panStep);
                }));
}

void SetUpChart(QCustomPlot& chart, bool antialiased) {
    chart.resize(kWidth, kHeight);
    chart.yAxis->setRange(-16.0, 16.0);
    if (!antialiased) {
        chart.setNotAntialiasedElements(QCP::aeAll);
    }
    chart.show();
}

} // namespace

int main(int argc, char* argv[]) {
    const bool withQcpGraph = argc > 1 && std::strcmp(argv[1], "--qcpgraph") == 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    auto start = Clock::now();
    WaveTraceBuilder builder = MakeSamples(true);
    std::printf("making the samples        %8.1f ms\n", MillisecondsSince(start));
    start = Clock::now();
    std::printf("samples per channel       %8zu\n", std::move(builder).Build().Size());
    std::printf("building the trace        %8.1f ms  (1 %% of the bursts out of time order)\n",
                MillisecondsSince(start));
    const auto [rssUnsorted, peakUnsorted] = ProcessMemory();
    std::printf("process memory            %8.1f MiB peak so far\n", peakUnsorted);

    builder = MakeSamples(false);
    start = Clock::now();
    const auto trace = std::make_shared<const WaveTrace>(std::move(builder).Build());
    std::printf("building the trace        %8.1f ms  (in time order: pyramids)\n",
                MillisecondsSince(start));
    std::printf("memory of the trace       %8.1f MiB (%.2f bytes per sample)\n",
                trace->Bytes() / 1048576.0, static_cast<double>(trace->Bytes()) / trace->Size());

    QApplication application(argc, argv);
    const double first = InstantOfMilliseconds(trace->Times().Front());
    const double last = InstantOfMilliseconds(trace->Times().Back());
    const QColor colours[] = {Qt::red, Qt::blue, QColor(0, 128, 0)};
    for (const bool antialiased : {true, false}) {
        QCustomPlot chart;
        SetUpChart(chart, antialiased);
        for (int channel = 0; channel < WaveTrace::kChannels; ++channel) {
            auto* graph = new WaveLodGraph(chart.xAxis, chart.yAxis);
            graph->SetTrace(trace, channel);
            graph->setPen(QPen(colours[channel]));
        }
        chart.replot();
        PrintRepaints(antialiased ? "level-of-detail graphs, antialiased, 1600 x 900"
                                  : "level-of-detail graphs, aliased, 1600 x 900",
                      chart, first, last);
    }
    const auto [rss, peak] = ProcessMemory();
    std::printf("process memory            %8.1f MiB resident, %.1f MiB peak\n", rss, peak);
    // The same build once Qt has drawn: vector code must not slow down after Qt used it.
    builder = MakeSamples(false);
    start = Clock::now();
    std::printf("samples per channel       %8zu\n", std::move(builder).Build().Size());
    std::printf("building the trace        %8.1f ms  (in time order, after Qt drew)\n",
                MillisecondsSince(start));

    if (withQcpGraph) {
        QCustomPlot chart;
        SetUpChart(chart, false);
        for (int channel = 0; channel < WaveTrace::kChannels; ++channel) {
            QCPGraph* graph = chart.addGraph();
            graph->setPen(QPen(colours[channel]));
            QVector<QCPGraphData> points(static_cast<qsizetype>(trace->Size()));
            for (std::size_t i = 0; i < trace->Size(); ++i) {
                points[static_cast<qsizetype>(i)] = {InstantOfMilliseconds(trace->Times()[i]),
                                                     trace->Value(channel, i)};
            }
            graph->data()->set(points, true);
        }
        chart.replot();
        PrintRepaints("QCustomPlot's own line graphs (adaptive sampling), aliased, 1600 x 900",
                      chart, first, last);
        const auto [rssGraphs, peakGraphs] = ProcessMemory();
        std::printf("process memory            %8.1f MiB resident, %.1f MiB peak\n", rssGraphs,
                    peakGraphs);
    }
    return 0;
}
