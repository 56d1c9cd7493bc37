/*
 * Checks how one trace channel becomes pixels. BuildTraceDrawing fills a polyline of sample points
 * and, when samples crowd the columns, a stroke of min and max per column. The output is compared
 * with samples grouped by the column they fall in. Spikes must survive any zoom, and an empty
 * trace must clear the drawing. The view covers columns 60 to 559.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "core/display/instant.h"
#include "core/display/trace_drawing.h"

namespace joltscope {
namespace {

// The view's columns run from 60 up to, but not including, 560.
constexpr int kFirstColumn = 60;
constexpr int kColumns = 500;

// One sample per millisecond from 10:00:00 with noise and single-sample spikes; every tenth
// second is missing, as between bursts.
WaveTrace NoisyTrace(std::size_t samples) {
    std::mt19937 random(5);
    std::normal_distribution<float> noise(0.0F, 0.3F);
    WaveTraceBuilder builder;
    std::uint32_t time = MillisecondsOfDay(10, 0, 0);
    for (std::size_t i = 0; i < samples; ++i, ++time) {
        // At each whole ten seconds one second is skipped, so nine seconds in ten hold samples;
        // 10:00:00 is itself a multiple, so the first sample lands at 10:00:01.
        if (time % 10'000 == 0) {
            time += 1000;
        }
        // Every 4999th sample, from sample 0, gets +12 in X and -12 in Y; Z has no spike.
        const float spike = i % 4999 == 0 ? 12.0F : 0.0F;
        builder.Append(time, noise(random) + spike, noise(random) - spike, noise(random));
    }
    return std::move(builder).Build();
}

// A time scale of the given width, centred on centre, over the view's columns.
LinearScale ScaleAround(double centre, double width) {
    return {{centre - width / 2, centre + width / 2}, kFirstColumn, kColumns};
}

// Fractions are of the time from the first to the last sample, so 0 and 1 span the whole trace.
LinearScale TimeScale(const WaveTrace& trace, double fromFraction, double toFraction) {
    const double first = InstantOfMilliseconds(trace.Times().Front());
    const double span = InstantOfMilliseconds(trace.Times().Back()) - first;
    return {{first + span * fromFraction, first + span * toFraction}, kFirstColumn, kColumns};
}

// first and last are the indices of a column's first and last samples, and extremes is their min
// and max on one channel.
struct ColumnSamples {
    std::size_t first = 0;
    std::size_t last = 0;
    MinMax extremes;
};

// Samples grouped by the pixel column they fall in, the way a line through all of them
// is drawn.
std::map<int, ColumnSamples> SamplesByColumn(const WaveTrace& trace, int channel,
                                             const LinearScale& time) {
    std::map<int, ColumnSamples> columns;
    for (std::size_t i = 0; i < trace.Size(); ++i) {
        const double x = time.ToPixel(InstantOfMilliseconds(trace.Times()[i]));
        // floor puts pixel 60.9 in column 60, and anything under 60 outside the view.
        const int column = static_cast<int>(std::floor(x));
        if (column < kFirstColumn || column >= kFirstColumn + kColumns) {
            continue;
        }
        // try_emplace sets first only for a column's first sample; later samples move last and
        // widen extremes.
        auto [entry, added] = columns.try_emplace(column, ColumnSamples{i, i, {}});
        entry->second.last = i;
        entry->second.extremes.Add(trace.Value(channel, i));
    }
    return columns;
}

TEST(BuildTraceDrawing, DrawsEveryVisibleSampleWhileTheyAreFewerThanColumns) {
    const WaveTrace trace = NoisyTrace(100'000);
    // 100,000 samples at nine seconds in ten cover about 111 s, so 300/110,000 of that is about
    // 300 ms, roughly 300 samples on 500 columns.
    const LinearScale time = TimeScale(trace, 0.5, 0.5 + 300.0 / 110'000);
    TraceDrawing drawing;
    BuildTraceDrawing(trace, 0, time, kFirstColumn, kColumns, drawing);
    const std::vector<TracePoint>& polyline = drawing.polyline;
    // With fewer samples than columns there are no strokes; the polyline alone draws them.
    EXPECT_TRUE(drawing.strokes.empty());

    const auto pixelOf = [&](std::size_t i) {
        return time.ToPixel(InstantOfMilliseconds(trace.Times()[i]));
    };
    std::size_t first = 0;
    while (pixelOf(first) < kFirstColumn) {
        ++first;
    }
    // A sample must lie left of the view for the polyline to start from.
    ASSERT_GT(first, 0U);
    // At most one point per column, plus a neighbour beyond each edge.
    ASSERT_LE(polyline.size(), static_cast<std::size_t>(kColumns) + 2);
    for (std::size_t k = 0; k < polyline.size(); ++k) {
        const std::size_t sample = first - 1 + k; // from the sample before the left edge
        // Points are consecutive samples at their exact pixel and value.
        EXPECT_EQ(polyline[k], (TracePoint{pixelOf(sample), trace.Value(0, sample)})) << k;
    }
    EXPECT_LT(polyline.front().x, kFirstColumn);
    EXPECT_GE(polyline.back().x, kFirstColumn + kColumns);
}

TEST(BuildTraceDrawing, GivesEachDenseColumnTheExtremesAndEndsOfItsSamples) {
    const WaveTrace trace = NoisyTrace(300'000);
    // The whole trace and a narrower slice, both far denser than the columns.
    for (const auto& [from, to] : {std::pair{0.0, 1.0}, std::pair{0.31, 0.37}}) {
        const LinearScale time = TimeScale(trace, from, to);
        for (int channel = 0; channel < WaveTrace::kChannels; ++channel) {
            TraceDrawing drawing;
            BuildTraceDrawing(trace, channel, time, kFirstColumn, kColumns, drawing);
            const std::vector<TracePoint>& polyline = drawing.polyline;
            ASSERT_TRUE(std::is_sorted(polyline.begin(), polyline.end(),
                                       [](auto& a, auto& b) { return a.x < b.x; }));
            // Fewer than 8 points per column, plus the two edge neighbours.
            ASSERT_LT(polyline.size(), 8U * kColumns + 2);
            ASSERT_FALSE(drawing.strokes.empty());

            std::map<int, std::vector<TracePoint>> drawn;
            for (const TracePoint& point : polyline) {
                drawn[static_cast<int>(std::floor(point.x))].push_back(point);
            }
            std::map<int, MinMax> stroked;
            for (const ColumnStroke& stroke : drawing.strokes) {
                // Each column gets at most one stroke.
                ASSERT_FALSE(stroked.contains(stroke.column));
                stroked[stroke.column] = MinMax{stroke.min, stroke.max};
            }
            const auto samples = SamplesByColumn(trace, channel, time);
            for (const auto& [column, expected] : samples) {
                const std::vector<TracePoint>& points = drawn[column];
                ASSERT_FALSE(points.empty()) << "column " << column;
                // The stroke and points together must reach exactly the min and max of the
                // column's samples, so summarising loses no extreme.
                MinMax extremes = stroked[column];
                for (const TracePoint& point : points) {
                    extremes.Add(point.value);
                }
                EXPECT_EQ(extremes, expected.extremes) << "channel " << channel << " column "
                                                       << column << " of " << from << ".." << to;
                const auto sampleAt = [&](std::size_t i) {
                    return TracePoint{time.ToPixel(InstantOfMilliseconds(trace.Times()[i])),
                                      trace.Value(channel, i)};
                };
                // A column's first and last points are its first and last samples, so the line
                // joins neighbouring columns through real samples.
                EXPECT_EQ(points.front(), sampleAt(expected.first)) << column;
                EXPECT_EQ(points.back(), sampleAt(expected.last)) << column;
            }
            // Columns without samples get no points, bar the neighbours beyond the edges.
            for (const auto& [column, points] : drawn) {
                const bool inView = column >= kFirstColumn && column < kFirstColumn + kColumns;
                EXPECT_TRUE(!inView || samples.contains(column)) << column;
            }
            // Strokes appear only where a column holds samples.
            for (const auto& [column, extremes] : stroked) {
                EXPECT_TRUE(samples.contains(column)) << column;
            }
        }
    }
}

TEST(BuildTraceDrawing, KeepsSpikesAtEveryZoom) {
    const WaveTrace trace = NoisyTrace(300'000);
    // 154,969 is a multiple of 4999, so this sample carries the X spike.
    const std::size_t spike = 4999 * 31;
    const double spikeInstant = InstantOfMilliseconds(trace.Times()[spike]);
    const double traceWidth = InstantOfMilliseconds(trace.Times().Back() - trace.Times().Front());
    // Widths run from the whole trace down to a ten-thousandth of it, each centred 12.34% of its
    // width past the spike.
    for (const double fraction : {1.0, 0.1, 0.01, 0.001, 0.0001}) {
        // Off-centre, so that the spike falls anywhere in a column.
        const LinearScale time =
            ScaleAround(spikeInstant + traceWidth * fraction * 0.1234, traceWidth * fraction);
        TraceDrawing drawing;
        BuildTraceDrawing(trace, 0, time, kFirstColumn, kColumns, drawing);
        float highest = -100.0F;
        // Only points inside the view count; the edge neighbours beyond it do not.
        for (const TracePoint& point : drawing.polyline) {
            if (point.x >= kFirstColumn && point.x < kFirstColumn + kColumns) {
                highest = std::max(highest, point.value);
            }
        }
        for (const ColumnStroke& stroke : drawing.strokes) {
            highest = std::max(highest, stroke.max);
        }
        // 10 lies far above noise with a standard deviation of 0.3 and below the spike's added 12,
        // so the spike must be seen as a point or as a stroke maximum.
        EXPECT_GT(highest, 10.0F) << "view of " << fraction << " of the trace";
    }
}

TEST(BuildTraceDrawing, DrawsNothingOfAnEmptyTrace) {
    // The drawing starts with a point and a stroke, which the call must clear.
    TraceDrawing drawing{{{1.0, 1.0F}}, {{3, 0.0F, 1.0F}}};
    BuildTraceDrawing(WaveTrace(), 0, {{0.0, 1.0}, 0.0, 100.0}, 0, 100, drawing);
    EXPECT_TRUE(drawing.polyline.empty());
    EXPECT_TRUE(drawing.strokes.empty());
}

} // namespace
} // namespace joltscope
