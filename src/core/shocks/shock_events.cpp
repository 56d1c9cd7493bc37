#include "core/shocks/shock_events.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <thread>

#include "core/analysis/block_filter.h"
#include "core/recordings/file_design.h"
#include "core/recordings/trigger_blocks.h"

namespace joltscope {
namespace {

// Events with fewer samples than this in all are worked out on the calling thread alone.
constexpr std::size_t kSamplesWorthASecondThread = 1 << 20;

struct EventStart {
    const ShockStart* start = nullptr;
    std::uint32_t burstCount = 0;
};

// Each shock start opens an event that runs up to the next one.
std::vector<EventStart> FindEventStarts(const FileDesign& design) {
    const std::vector<ShockStart>& starts = design.GetShockStarts();
    std::vector<EventStart> events(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const BurstIndex next = i + 1 < starts.size()
                                    ? starts[i + 1].burst
                                    : static_cast<BurstIndex>(design.GetBursts().size());
        events[i] = {&starts[i], next - starts[i].burst};
    }
    return events;
}

double& Axis(AxisValues& values, int channel) {
    return channel == 0 ? values.x : channel == 1 ? values.y : values.z;
}

float PointChannel(const DataPoint& point, int channel) {
    return channel == 0 ? point.x : channel == 1 ? point.y : point.z;
}

// Largest and smallest value of one channel over an event, with their sample positions.
struct ChannelRange {
    float max = -std::numeric_limits<float>::infinity();
    float min = std::numeric_limits<float>::infinity();
    std::size_t maxAt = 0;
    std::size_t minAt = 0;
    double sum = 0;
};

// The frequency of `channel` in a block of 512 samples wholly inside the event, the one
// nearest to the sample at `at`; 0 when the event holds no whole block.
double DominantFrequency(const FileDesign& design, std::size_t first, std::size_t end,
                         std::size_t at, int channel) {
    const std::size_t firstWhole = (first + kBlockLength - 1) / kBlockLength;
    const std::size_t endWhole = end / kBlockLength;
    if (firstWhole >= endWhole)
        return 0;
    const std::size_t block = std::clamp(at / kBlockLength, firstWhole, endWhole - 1);
    return PointChannel(design.GetBlockPeakFrequency(block), channel);
}

ShockEvent MeasureEvent(const FileDesign& design, const EventStart& start) {
    const std::vector<Burst>& bursts = design.GetBursts();
    const ShockStart& shock = *start.start;
    const Burst& firstBurst = bursts[shock.burst];
    const Burst& lastBurst = bursts[shock.burst + start.burstCount - 1];
    const std::size_t first = firstBurst.firstSample;
    const std::size_t end = lastBurst.firstSample + lastBurst.sampleCount;
    const std::span<const TriggerSample> samples =
        design.GetTriggerSamples().subspan(first, end - first);

    std::array<ChannelRange, 3> ranges;
    double largestSquare = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const TriggerSample& sample = samples[i];
        const std::array<float, 3> values{sample.x, sample.y, sample.z};
        for (int c = 0; c < 3; ++c) {
            ChannelRange& range = ranges[c];
            if (values[c] > range.max) {
                range.max = values[c];
                range.maxAt = i;
            }
            if (values[c] < range.min) {
                range.min = values[c];
                range.minAt = i;
            }
            range.sum += values[c];
        }
        const double x = values[0], y = values[1], z = values[2];
        largestSquare = std::max(largestSquare, x * x + y * y + z * z);
    }

    ShockEvent event;
    event.firstBurst = shock.burst;
    event.burstCount = start.burstCount;
    event.startTime = firstBurst.time;
    event.startDay = shock.day;
    event.sampleCount = static_cast<std::uint32_t>(samples.size());
    event.durationMs = 1000.0 * static_cast<double>(samples.size()) / kTriggerSampleRate;
    event.peakResultant = std::sqrt(largestSquare);
    // Without a periodic sample before it, the event's first sample stands for the rest.
    const DataPoint& rest = shock.restingSample;
    event.restingLevel = shock.hasRestingSample
                             ? AxisValues{rest.x, rest.y, rest.z}
                             : AxisValues{samples[0].x, samples[0].y, samples[0].z};

    const double intervals = static_cast<double>(samples.size() - 1);
    int dominant = 0;
    double dominantSwing = -1;
    std::size_t dominantAt = 0;
    for (int c = 0; c < 3; ++c) {
        const ChannelRange& range = ranges[c];
        Axis(event.peak, c) = std::abs(range.max) >= std::abs(range.min) ? range.max : range.min;
        event.clipped =
            event.clipped || range.max >= kAccelerationLimit || range.min <= -kAccelerationLimit;
        // Trapezoid rule over the samples, the resting level taken off.
        const double rest = Axis(event.restingLevel, c);
        const double ends = (ChannelValue(samples.front(), c) + ChannelValue(samples.back(), c));
        const double area = range.sum - ends / 2 - rest * intervals;
        Axis(event.deltaV, c) = area / kTriggerSampleRate * kStandardGravity;
        // The channel that swings furthest from its resting level gives the frequency.
        const double up = range.max - rest;
        const double down = rest - range.min;
        if (std::max(up, down) > dominantSwing) {
            dominant = c;
            dominantSwing = std::max(up, down);
            dominantAt = up >= down ? range.maxAt : range.minAt;
        }
    }
    event.deltaVResultant = std::hypot(event.deltaV.x, event.deltaV.y, event.deltaV.z);
    event.dominantFrequencyHz = DominantFrequency(design, first, end, first + dominantAt, dominant);
    return event;
}

} // namespace

std::vector<ShockEvent> FindShockEvents(const FileDesign& design) {
    const std::vector<EventStart> starts = FindEventStarts(design);
    std::vector<ShockEvent> events(starts.size());
    const auto measure = [&](std::size_t from, std::size_t to) {
        for (std::size_t e = from; e < to; ++e)
            events[e] = MeasureEvent(design, starts[e]);
    };
    // A long recording is shared between two threads at the event that halves its samples.
    if (design.GetTriggerSamples().size() < kSamplesWorthASecondThread) {
        measure(0, starts.size());
        return events;
    }
    const std::vector<Burst>& bursts = design.GetBursts();
    const std::size_t half = design.GetTriggerSamples().size() / 2;
    const auto middle =
        std::partition_point(starts.begin(), starts.end(), [&](const EventStart& s) {
            return bursts[s.start->burst].firstSample < half;
        });
    const auto split = static_cast<std::size_t>(middle - starts.begin());
    std::thread second(measure, split, starts.size());
    measure(0, split);
    second.join();
    return events;
}

} // namespace joltscope
