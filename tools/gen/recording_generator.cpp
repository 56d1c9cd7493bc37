/*
 * Turns options into recording bytes. The plan is drawn first; then the header and the sample
 * records are rendered into a RecordBuffer whose drain either writes a file or appends to a
 * vector. Rendering walks the shocks in time order: it writes the periodic samples up to and
 * including each shock's start second, then that shock's burst, then continues after the burst's
 * last second. Both public functions share one Render path, so the file and the in-memory bytes
 * are the same for the same options.
 */
#include "gen/recording_generator.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>

#include "gen/climate.h"
#include "gen/exact_shock_burst.h"
#include "gen/header_bytes.h"
#include "gen/record_buffer.h"
#include "gen/recording_plan.h"
#include "gen/shock_burst.h"

namespace joltscope::gen {
namespace {

constexpr std::size_t kChunkBytes = std::size_t{8} << 20;
constexpr double kRoadNoiseG = 0.02;
// The recorder's ±16 g at 256 raw units per g; 32767 is the largest value the 16-bit encoding
// holds.
constexpr std::int32_t kRecorderRangeRaw = 16 * 256;
constexpr std::int32_t kEncodingRangeRaw = 32767;
// Keeps the values drawn while rendering apart from those that drew the plan.
constexpr std::uint64_t kRenderingStream = 0x9E3779B97F4A7C15ULL;

// Turns a plan into sample records, in file order.
class RecordingRenderer {
public:
    // random_ is declared before climate_ and gravity_, and members initialise in declaration
    // order, so both initialisers use an already seeded source; reordering the members would break
    // this.
    RecordingRenderer(const RecordingOptions& options, const RecordingPlan& plan, RecordBuffer& out)
        : options_(options)
        , plan_(plan)
        , out_(out)
        , random_(options.seed ^ kRenderingStream)
        , climate_(random_)
        , gravity_(DrawMountingTilt(random_)) {}

    // PutPeriodic's end is exclusive, so periodic samples run up to and including each shock's
    // start second. RecordingPlan::PeriodicSamples counts along the same path.
    void Render() {
        std::uint32_t cursor = 0;
        for (const Shock& shock : plan_.shocks) {
            PutPeriodic(cursor, shock.startSecond + 1);
            PutBurst(shock);
            cursor = shock.LastSecond() + 1;
        }
        PutPeriodic(cursor, plan_.durationSeconds);
        out_.Flush();
    }

private:
    // The recorder sits slightly off level, so gravity shows a little on X and Y.
    static Acceleration DrawMountingTilt(RandomSource& random) {
        const double x = random.Uniform(-0.04, 0.04);
        const double y = random.Uniform(-0.04, 0.04);
        // z makes the gravity vector exactly 1 g long; with x and y within ±0.04, z stays above
        // 0.998.
        return {x, y, std::sqrt(1 - x * x - y * y)};
    }

    std::uint32_t SecondOfDay(std::uint32_t second) const {
        return (plan_.startSecondOfDay + second) % kSecondsPerDay;
    }

    void PutPeriodic(std::uint32_t from, std::uint32_t to) {
        const std::uint32_t interval = plan_.intervalSeconds;
        // Starts at the first multiple of interval not before from, so periodic samples fall on
        // the same seconds whatever the shocks: from 7 with interval 5, the first sample is at 10.
        for (std::uint64_t second = (from + interval - 1ULL) / interval * interval; second < to;
             second += interval) {
            const auto at = static_cast<std::uint32_t>(second);
            const double noiseG = plan_.quiet ? 0.0 : kRoadNoiseG;
            const Acceleration noise{random_.Gaussian() * noiseG, random_.Gaussian() * noiseG,
                                     random_.Gaussian() * noiseG};
            out_.Put(SampleKind::Periodic, SecondOfDay(at), gravity_ + noise,
                     climate_.Temperature(at), climate_.Humidity(at));
        }
    }

    void PutBurst(const Shock& shock) {
        if (shock.exact) {
            const ExactShockBurst burst(*shock.exact, gravity_);
            // Exact bursts are computed per index from the pulse; ShockBurst yields a sequence, so
            // its samples must be taken in order.
            PutBurstSamples(shock, [&](std::uint32_t i) { return burst.At(i); });
            return;
        }
        ShockBurst burst(shock.shapeSeed,
                         {DecodeThreshold(options_.triggerValue), options_.exceedRange}, gravity_);
        PutBurstSamples(shock, [&](std::uint32_t) { return burst.Next(); });
    }

    // Sample i of the burst is sampleAt(i), called in order.
    template <typename SampleAt> void PutBurstSamples(const Shock& shock, SampleAt sampleAt) {
        std::optional<std::uint32_t> climateSecond;
        std::int8_t temperature = 0;
        std::int8_t humidity = 0;
        for (std::uint32_t i = 0; i < shock.samples; ++i) {
            const std::uint32_t second = shock.startSecond + (shock.startSample + i) / kTriggerRate;
            // Climate is asked once per second of the burst rather than for each of up to 3200
            // samples; the empty optional forces the first lookup.
            if (climateSecond != second) {
                climateSecond = second;
                temperature = climate_.Temperature(second);
                humidity = climate_.Humidity(second);
            }
            out_.Put(SampleKind::Trigger, SecondOfDay(second), sampleAt(i), temperature, humidity);
        }
    }

    const RecordingOptions& options_;
    const RecordingPlan& plan_;
    RecordBuffer& out_;
    RandomSource random_;
    Climate climate_;
    Acceleration gravity_;
};

RecordingSummary Summarise(const RecordingPlan& plan) {
    RecordingSummary summary;
    summary.periodicSamples = plan.PeriodicSamples();
    summary.triggerSamples = plan.TriggerSamples();
    // Sizes follow from the plan alone: 100 periodic and 4800 trigger samples make 256 + 12 * 4900
    // = 59056 bytes.
    summary.bytes =
        kHeaderSize + kSampleRecordSize * (summary.periodicSamples + summary.triggerSamples);
    summary.shocks = plan.shocks.size();
    summary.startSecondOfDay = plan.startSecondOfDay;
    summary.durationSeconds = plan.durationSeconds;
    return summary;
}

// Passes the header and the records of a planned recording, in chunks, to drain.
RecordingSummary Render(const RecordingOptions& options, const RecordingPlan& plan,
                        const RecordBuffer::Drain& drain) {
    // The header reaches the drain as its own chunk, before any record.
    drain(BuildHeader(options));
    RecordBuffer buffer(kChunkBytes, options.exceedRange ? kEncodingRangeRaw : kRecorderRangeRaw,
                        drain);
    RecordingRenderer(options, plan, buffer).Render();
    return Summarise(plan);
}

} // namespace

GenerationResult WriteRecording(const RecordingOptions& options,
                                const std::filesystem::path& path) {
    // Planned first, so options that cannot be met leave an existing file alone.
    const PlanResult planned = PlanRecording(options);
    if (!planned.plan)
        return {GenerationFailure::OptionsNotMet, planned.error, {}};
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return {GenerationFailure::WriteFailed,
                "cannot create " + path.string() + ": " + std::strerror(errno),
                {}};
    int writeError = 0;
    const RecordingSummary summary =
        Render(options, *planned.plan, [&](std::span<const std::uint8_t> bytes) {
            // Only the first failure is kept, and no later chunk is written once one fails; errno
            // may be zero, so EIO is reported then.
            if (writeError == 0 && !file.write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size())))
                writeError = errno != 0 ? errno : EIO;
        });
    // close flushes what the stream still buffers, so a failure there shows only in fail()
    // afterwards.
    file.close();
    if (writeError == 0 && file.fail())
        writeError = errno != 0 ? errno : EIO;
    if (writeError != 0) {
        std::error_code ignored;
        // A file that could not be written whole is removed; a failure to remove it is ignored,
        // and the write error is reported.
        std::filesystem::remove(path, ignored);
        return {GenerationFailure::WriteFailed,
                "cannot write " + path.string() + ": " + std::strerror(writeError),
                {}};
    }
    return {GenerationFailure::None, {}, summary};
}

GenerationResult GenerateRecording(const RecordingOptions& options,
                                   std::vector<std::uint8_t>& bytes) {
    // Cleared first, so a refused plan leaves the vector empty.
    bytes.clear();
    const PlanResult planned = PlanRecording(options);
    if (!planned.plan)
        return {GenerationFailure::OptionsNotMet, planned.error, {}};
    // Reserved once from the plan's record count, so appending the chunks need not reallocate.
    bytes.reserve(kHeaderSize + kSampleRecordSize * planned.plan->Records());
    return {GenerationFailure::None,
            {},
            Render(options, *planned.plan, [&](std::span<const std::uint8_t> chunk) {
                bytes.insert(bytes.end(), chunk.begin(), chunk.end());
            })};
}

} // namespace joltscope::gen
