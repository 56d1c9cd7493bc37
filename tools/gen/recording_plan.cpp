/*
 * Decides, before any byte is written, where each shock burst lies and how long the recording
 * runs. PlanRecording checks the common options. It then either places the exact shocks or draws a
 * plan from a RandomSource seeded with the options' seed: by duration, by trigger-sample count or
 * by file size. A Shock holds its start second, the sample within that second where its burst
 * begins, its sample count and a shape seed, and shocks are kept in time order. PeriodicSamples
 * and TriggerSamples count records along the same walk the renderer takes, so the file size is
 * known from the plan.
 */
#include "gen/recording_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/analysis/block_filter.h"
#include "core/recordings/recording_format.h"
#include "gen/random_source.h"

namespace joltscope::gen {
namespace {

// Quiet seconds before each shock of a recording planned by its trigger samples or size.
constexpr std::uint32_t kShortestGap = 4;
// Gaps are drawn inclusively, so each is 4 to 20 seconds.
constexpr std::uint32_t kLongestGap = 20;
// Shocks of a recording planned by duration, unless their number is given: one per this many
// seconds.
constexpr std::uint32_t kSecondsPerDefaultShock = 120;
// Longest mean burst accepted: an hour of trigger samples.
constexpr std::uint32_t kLongestBurst = 3600 * kTriggerRate;
// More trigger samples than a whole day can hold are refused before any arithmetic on them.
constexpr std::uint64_t kMostTriggerSamples = std::uint64_t{kSecondsPerDay} * kTriggerRate;

// Inclusive bounds for the drawn sample count of one burst.
struct BurstLengths {
    std::uint32_t shortest;
    std::uint32_t longest;
};

// The range lies within ±25 % of the mean, by integer division: 4800 gives 3600 to 6000, and a
// mean of 1 gives 1 to 1.
BurstLengths BurstLengthRange(std::uint32_t mean) {
    return {std::max(1U, mean - mean / 4), mean + mean / 4};
}

Shock MakeShock(std::uint32_t startSecond, std::uint32_t startSample, std::uint32_t samples,
                RandomSource& random) {
    // The shape seed is drawn after the caller's own draws, so the order of calls fixes which bits
    // each shock gets.
    return {startSecond, startSample, samples, random.Bits()};
}

std::uint32_t DrawStartSample(RandomSource& random) {
    // Bursts begin 1 to 3199 samples into their start second.
    return static_cast<std::uint32_t>(random.Integer(1, kTriggerRate - 1));
}

std::uint32_t DrawGap(RandomSource& random) {
    return static_cast<std::uint32_t>(random.Integer(kShortestGap, kLongestGap));
}

std::string TooLongError() {
    return "the recording would last more than " + std::to_string(kLongestTripDays) +
           " days; choose a smaller length or longer bursts";
}

// A given number of shocks spread over a given duration: each falls somewhere in its own
// equal share of the time.
PlanResult PlanByDuration(const RecordingOptions& options, RandomSource& random) {
    const std::uint64_t duration = options.length.amount;
    if (duration < 1 || duration > kLongestTripSeconds)
        return {{},
                "the duration must be 1 to " + std::to_string(kLongestTripSeconds) + " seconds (" +
                    std::to_string(kLongestTripDays) + " days)"};
    RecordingPlan plan;
    plan.durationSeconds = static_cast<std::uint32_t>(duration);
    plan.intervalSeconds = options.intervalSeconds;
    // By default there is one shock per 120 s, rounded down, so durations under two minutes get no
    // shocks and only periodic samples.
    const std::uint32_t shocks =
        options.shocks.value_or(static_cast<std::uint32_t>(duration / kSecondsPerDefaultShock));
    if (shocks == 0)
        return {plan, {}};

    const BurstLengths lengths = BurstLengthRange(options.burstSamples);
    // The most seconds one burst can touch, taking the latest start sample: a longest burst of
    // 6000 samples touches 3.
    const std::uint64_t longestSpan = (kTriggerRate - 1 + lengths.longest - 1) / kTriggerRate + 1;
    // One quiet second after every burst keeps bursts apart.
    if (duration / shocks < longestSpan + 1)
        return {{},
                std::to_string(shocks) + " shocks of up to " + std::to_string(lengths.longest) +
                    " trigger samples do not fit into " + std::to_string(duration) + " seconds"};

    for (std::uint64_t i = 0; i < shocks; ++i) {
        // Integer shares split the duration almost evenly and end to end: 10 s over 3 shocks gives
        // 0-3, 3-6 and 6-10.
        const std::uint64_t shareStart = i * duration / shocks;
        const std::uint64_t shareEnd = (i + 1) * duration / shocks;
        const auto samples =
            static_cast<std::uint32_t>(random.Integer(lengths.shortest, lengths.longest));
        const std::uint32_t startSample = DrawStartSample(random);
        // The seconds this burst touches, counting its start second: start sample 3000 with 4800
        // samples gives 7799 / 3200 + 1 = 3.
        const std::uint64_t span = (startSample + samples - 1) / kTriggerRate + 1;
        // The latest start leaves the share's last second quiet. The check above makes every share
        // at least longestSpan + 1 seconds long, so this range is never empty.
        const auto startSecond =
            static_cast<std::uint32_t>(random.Integer(shareStart, shareEnd - 1 - span));
        plan.shocks.push_back(MakeShock(startSecond, startSample, samples, random));
    }
    return {plan, {}};
}

// Exactly the given number of trigger samples, shared out over the shocks; a quiet gap
// before every shock and after the last.
PlanResult PlanByTriggerSamples(const RecordingOptions& options, RandomSource& random) {
    const std::uint64_t total = options.length.amount;
    if (total < 1)
        return {{}, "the number of trigger samples must be at least 1"};
    if (total > kMostTriggerSamples)
        return {{}, TooLongError()};
    // By default there are as many shocks as mean bursts fit into the total, and at least one.
    const std::uint64_t shocks =
        options.shocks.value_or(std::max<std::uint64_t>(1, total / options.burstSamples));
    if (shocks < 1 || shocks > total)
        return {{}, "the number of shocks must be 1 to the number of trigger samples"};
    // Every shock follows a gap of at least 4 s, so more shocks than this could never fit; they
    // are refused before the weights are allocated.
    if (shocks > kLongestTripSeconds)
        return {{}, TooLongError()};

    // Every shock gets one sample, the rest is shared in proportion to random weights.
    std::vector<std::uint64_t> weights(shocks);
    for (auto& weight : weights)
        weight = random.Integer(3, 5);
    std::uint64_t weightSum = 0;
    for (const auto weight : weights)
        weightSum += weight;
    const std::uint64_t shared = total - shocks;
    std::uint64_t weightSoFar = 0;
    std::uint64_t sharedSoFar = 0;

    RecordingPlan plan;
    plan.intervalSeconds = options.intervalSeconds;
    std::uint64_t cursor = 0;
    for (const auto weight : weights) {
        weightSoFar += weight;
        // Each shock gets the cumulative share minus what the earlier shocks got, so rounding
        // never accumulates and the last shock ends exactly at shared. A total of 10 with weights
        // 3 and 5 gives shared 8 and cumulative shares 3 then 8, so the bursts get 4 and 6
        // samples.
        const auto sharedUpToHere =
            static_cast<std::uint64_t>(static_cast<long double>(shared) * weightSoFar / weightSum);
        const auto samples = static_cast<std::uint32_t>(1 + sharedUpToHere - sharedSoFar);
        sharedSoFar = sharedUpToHere;
        // Each shock follows a quiet gap counted from the second after the previous burst.
        const std::uint64_t startSecond = cursor + DrawGap(random);
        // Checked before the narrowing to 32 bits below.
        if (startSecond >= kLongestTripSeconds)
            return {{}, TooLongError()};
        plan.shocks.push_back(MakeShock(static_cast<std::uint32_t>(startSecond),
                                        DrawStartSample(random), samples, random));
        cursor = plan.shocks.back().LastSecond() + 1;
    }
    // The recording ends with one more quiet gap after the last burst.
    const std::uint64_t duration = cursor + DrawGap(random);
    if (duration > kLongestTripSeconds)
        return {{}, TooLongError()};
    plan.durationSeconds = static_cast<std::uint32_t>(duration);
    return {plan, {}};
}

// Gaps and shocks one after another until the file holds (size - 256) / 12 records; the
// last gap or burst is cut where that count is reached.
PlanResult PlanBySize(const RecordingOptions& options, RandomSource& random) {
    if (options.shocks)
        return {{}, "the number of shocks cannot be chosen together with the file size"};
    if (options.length.amount < kHeaderSize + kSampleRecordSize)
        return {{}, "the file size must be at least 268 bytes (header and one record)"};
    // Bytes beyond whole records stay unused: 1000 bytes give (1000 - 256) / 12 = 62 records.
    std::uint64_t remaining = (options.length.amount - kHeaderSize) / kSampleRecordSize;
    const BurstLengths lengths = BurstLengthRange(options.burstSamples);
    const std::uint32_t interval = options.intervalSeconds;

    RecordingPlan plan;
    plan.intervalSeconds = interval;
    std::uint64_t cursor = 0;
    while (remaining > 0) {
        const std::uint64_t startSecond = cursor + DrawGap(random);
        // Counts the periodic samples from cursor up to and including the burst's start second, as
        // the renderer writes them.
        const std::uint64_t periodic = CountPeriodicSeconds(cursor, startSecond + 1, interval);
        // The records run out before this shock, so the recording ends one second after the last
        // periodic sample that still fits. With cursor 10, interval 3 and 2 records remaining,
        // samples fall at 12 and 15 and the duration is 16.
        if (periodic >= remaining) {
            const std::uint64_t firstPeriodic = (cursor + interval - 1) / interval * interval;
            cursor = firstPeriodic + (remaining - 1) * interval + 1;
            break;
        }
        remaining -= periodic;
        const auto samples = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(remaining, random.Integer(lengths.shortest, lengths.longest)));
        if (startSecond >= kLongestTripSeconds)
            return {{}, TooLongError()};
        plan.shocks.push_back(MakeShock(static_cast<std::uint32_t>(startSecond),
                                        DrawStartSample(random), samples, random));
        // When this burst used the last records, the loop ends with cursor just past it, so no
        // periodic sample follows it.
        remaining -= samples;
        cursor = plan.shocks.back().LastSecond() + 1;
    }
    if (cursor > kLongestTripSeconds)
        return {{}, TooLongError()};
    plan.durationSeconds = static_cast<std::uint32_t>(cursor);
    return {plan, {}};
}

// Rest before and after the half sine of an exact shock: the recorder's trigger comes a little
// before the impact, and the burst runs on while the block filter settles.
constexpr std::uint32_t kExactLeadSamples = 16;
constexpr std::uint32_t kExactTailSamples = 160;
// Shocks closer than this would be joined into one burst by readers.
constexpr double kExactShockGapSeconds = 3;
constexpr double kMostExactShockMs = 60'000;
constexpr double kMostExactShockG = 128;

// The exact shocks of the options over their duration; the last burst runs on at rest until
// the trigger samples fill whole blocks of 512, which readers keep whole.
PlanResult PlanExactShocks(const RecordingOptions& options) {
    if (options.length.unit != LengthUnit::Seconds)
        return {{}, "exact shocks go with a duration, not a trigger-sample count or file size"};
    if (options.shocks)
        return {{}, "give --shocks or --shock, not both"};
    const std::uint64_t duration = options.length.amount;
    if (duration < 1 || duration > kLongestTripSeconds)
        return {{},
                "the duration must be 1 to " + std::to_string(kLongestTripSeconds) + " seconds"};
    RecordingPlan plan;
    plan.durationSeconds = static_cast<std::uint32_t>(duration);
    plan.intervalSeconds = options.intervalSeconds;
    plan.quiet = true;
    // Starting 3 s before zero lets the first shock start at 0 s and no earlier, which keeps the
    // truncation below well defined.
    double previousEnd = -kExactShockGapSeconds;
    for (const ExactShock& exact : options.exactShocks) {
        char at[32];
        std::snprintf(at, sizeof at, "%g", exact.atSeconds);
        const std::string which = "the shock at " + std::string(at) + " s";
        // The checks are negated comparisons, so a NaN value fails them too.
        if (!(exact.durationMs > 0 && exact.durationMs <= kMostExactShockMs))
            return {{}, which + " needs a duration above 0 and up to 60000 ms"};
        if (!(std::abs(exact.heightG) <= kMostExactShockG))
            return {{}, which + " needs a height within ±128 g"};
        if (!(exact.atSeconds >= previousEnd + kExactShockGapSeconds))
            return {{}, which + " must start at least 3 s after the end of the shock before it"};
        // Pulse length in samples, rounded and at least one: 11 ms gives 35.2, so 35.
        const auto pulse = static_cast<std::uint32_t>(
            std::max(1.0, std::round(exact.durationMs * kTriggerRate / 1000)));
        const auto startSecond = static_cast<std::uint32_t>(exact.atSeconds);
        // Rounding near the end of a second could give 3200; the value is capped at 3199 so the
        // burst still begins in its start second.
        const auto startSample = std::min(
            kTriggerRate - 1,
            static_cast<std::uint32_t>(std::round((exact.atSeconds - startSecond) * kTriggerRate)));
        // The burst is the lead rest, the pulse and the tail rest; the pulse starts at sample 16
        // of the burst.
        Shock shock{startSecond, startSample, kExactLeadSamples + pulse + kExactTailSamples, 0,
                    ExactPulse{exact.heightG, exact.axis, kExactLeadSamples, pulse}};
        plan.shocks.push_back(shock);
        // End of this burst in seconds, for the gap check of the next shock.
        previousEnd = shock.startSecond +
                      static_cast<double>(shock.startSample + shock.samples) / kTriggerRate;
    }
    if (!plan.shocks.empty()) {
        const auto blockLength = static_cast<std::uint32_t>(kBlockLength);
        // Only the last burst is padded: a single shock of 16 + 35 + 160 = 211 samples gets 301
        // more, making 512.
        const std::uint64_t partBlock = plan.TriggerSamples() % blockLength;
        if (partBlock != 0)
            plan.shocks.back().samples += blockLength - static_cast<std::uint32_t>(partBlock);
        // Checked after padding, which can push the last burst into a later second.
        if (plan.shocks.back().LastSecond() >= plan.durationSeconds)
            return {{}, "the last shock must end before the end of the recording"};
    }
    return {plan, {}};
}

// An empty string means the options pass.
std::string CheckCommonOptions(const RecordingOptions& options) {
    if (options.intervalSeconds < 1 || options.intervalSeconds > kSecondsPerDay)
        return "the interval must be 1 to 86400 seconds";
    if (options.burstSamples < 1 || options.burstSamples > kLongestBurst)
        return "the burst length must be 1 to " + std::to_string(kLongestBurst) +
               " trigger samples";
    if (options.startSecondOfDay >= kSecondsPerDay)
        return "the start must be a time of day before 24:00:00";
    return {};
}

} // namespace

// Counts the multiples of interval in [from, to): from 7 to 20 with interval 5 counts 10 and 15,
// so the result is 2.
std::uint64_t CountPeriodicSeconds(std::uint64_t from, std::uint64_t to, std::uint32_t interval) {
    const std::uint64_t first = (from + interval - 1) / interval * interval;
    return to > first ? (to - first + interval - 1) / interval : 0;
}

std::uint64_t RecordingPlan::PeriodicSamples() const {
    std::uint64_t count = 0;
    std::uint64_t cursor = 0;
    for (const Shock& shock : shocks) {
        // Walks the shocks like RecordingRenderer::Render: each start second is included, and the
        // remaining seconds up to the burst's last are skipped.
        count += CountPeriodicSeconds(cursor, shock.startSecond + 1ULL, intervalSeconds);
        cursor = shock.LastSecond() + 1ULL;
    }
    return count + CountPeriodicSeconds(cursor, durationSeconds, intervalSeconds);
}

std::uint64_t RecordingPlan::TriggerSamples() const {
    std::uint64_t count = 0;
    for (const Shock& shock : shocks)
        count += shock.samples;
    return count;
}

PlanResult PlanRecording(const RecordingOptions& options) {
    if (std::string error = CheckCommonOptions(options); !error.empty())
        return {{}, error};
    // The one source for all drawn planning values; the exact-shock planner draws none.
    RandomSource random(options.seed);
    PlanResult result;
    // Exact shocks take precedence over the length unit.
    if (!options.exactShocks.empty())
        result = PlanExactShocks(options);
    else
        switch (options.length.unit) {
        case LengthUnit::Seconds:
            result = PlanByDuration(options, random);
            break;
        case LengthUnit::TriggerSamples:
            result = PlanByTriggerSamples(options, random);
            break;
        case LengthUnit::Bytes:
            result = PlanBySize(options, random);
            break;
        }
    if (!result.plan)
        return result;
    RecordingPlan& plan = *result.plan;
    if (!options.crossMidnight) {
        plan.startSecondOfDay = options.startSecondOfDay;
    } else if (plan.durationSeconds < 2) {
        return {{}, "a recording must last at least 2 seconds to cross midnight"};
    } else {
        // The middle of the trip falls on a midnight, also for trips of days.
        plan.startSecondOfDay =
            (kSecondsPerDay - plan.durationSeconds / 2 % kSecondsPerDay) % kSecondsPerDay;
    }
    return result;
}

} // namespace joltscope::gen
