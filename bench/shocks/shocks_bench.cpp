// Shock events of the 200 MB recording (about 17 million trigger samples) and their shock
// response spectra. Prints:
// - the wall time of FindShockEvents (best and median of several runs) and the memory each
//   event takes (the element and its share of the list's capacity);
// - the SRS of one event of 1000 samples at 40 natural frequencies (best and median);
// - the SRS of every event of the recording at the 46 frequencies of 1/6 octave, 2-400 Hz.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "core/recordings/file_design.h"
#include "core/shocks/shock_events.h"
#include "core/shocks/shock_response.h"
#include "support/cached_recording.h"

namespace {

using namespace joltscope;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Wall times, and the processor time of all threads together: the machine may be busy.
struct Timing {
    double best = 0;
    double median = 0;
    double cpuMedian = 0;
};

template <typename Work> Timing Time(int runs, Work work) {
    std::vector<double> times, cpuTimes;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        const std::clock_t cpuStart = std::clock();
        work();
        times.push_back(MillisecondsSince(start));
        cpuTimes.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
    }
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    return {times.front(), times[times.size() / 2], cpuTimes[cpuTimes.size() / 2]};
}

} // namespace

int main() {
    const auto recording = bench::CachedRecording(200'000'000);
    if (!recording) {
        std::fprintf(stderr, "shocks_bench: cannot write the 200 MB recording\n");
        return 1;
    }
    FileDesign design;
    if (!design.OpenFile(*recording)) {
        std::fprintf(stderr, "shocks_bench: %s\n", design.LastError().describe().c_str());
        return 1;
    }
    std::printf("recording: %s, %zu trigger samples in %zu bursts\n", recording->c_str(),
                design.GetTriggerSamples().size(), design.GetBursts().size());

    std::vector<ShockEvent> events;
    const Timing find = Time(7, [&] { events = FindShockEvents(design); });
    const double bytesPerEvent =
        static_cast<double>(events.capacity() * sizeof(ShockEvent)) / events.size();
    std::printf("FindShockEvents: %zu events in %.1f ms best, %.1f ms median, %.1f ms of "
                "processor time over both threads (target < 100 ms)\n",
                events.size(), find.best, find.median, find.cpuMedian);
    std::printf("memory per event: %zu bytes (sizeof) + 0 on the heap = %.1f bytes with the "
                "list's spare capacity\n",
                sizeof(ShockEvent), bytesPerEvent);

    // The first 1000 samples of the longest event stand for an event of 1000 samples.
    ShockEvent thousand = *std::max_element(
        events.begin(), events.end(),
        [](const ShockEvent& a, const ShockEvent& b) { return a.sampleCount < b.sampleCount; });
    thousand.sampleCount = std::min<std::uint32_t>(thousand.sampleCount, 1000);
    std::vector<double> forty;
    for (int k = 0; k < 40; ++k)
        forty.push_back(kSrsLowestHz * std::pow(kSrsHighestHz / kSrsLowestHz, k / 39.0));
    const Timing one = Time(21, [&] {
        const ShockResponseSpectrum srs =
            ComputeShockResponseSpectrum(design, thousand, forty, kDefaultQ);
        if (srs.acceleration[0].size() != forty.size())
            std::abort();
    });
    std::printf("SRS of one event: %u samples + %zu at rest, 40 frequencies, 3 axes: %.2f ms "
                "best, %.2f ms median (target < 5 ms)\n",
                thousand.sampleCount, SrsTailSamples(kSrsLowestHz, kTriggerSampleRate), one.best,
                one.median);

    double largest = 0;
    const Timing all = Time(1, [&] {
        for (const ShockEvent& event : events) {
            const ShockResponseSpectrum srs = ComputeShockResponseSpectrum(design, event);
            largest = std::max(
                largest, *std::max_element(srs.acceleration[2].begin(), srs.acceleration[2].end()));
        }
    });
    std::printf("SRS of all %zu events, %zu frequencies, one thread: %.0f ms (%.2f ms per "
                "event; largest Z response %.1f g)\n",
                events.size(), SrsNaturalFrequencies().size(), all.best,
                all.best / static_cast<double>(events.size()), largest);
    return 0;
}
