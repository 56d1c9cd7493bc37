#include "core/recordings/hour_grouping.h"

#include <algorithm>
#include <iterator>

namespace joltscope {
namespace {

constexpr std::size_t kMaxBurstLength = 1000;
// Samples further apart than this start a new burst.
constexpr int kMaxBurstGap = 2;
constexpr std::size_t kHourListCapacity = 3600;

} // namespace

HourGrouping::HourGrouping(const DecodedRecords& records, const TriggerSample* filtered,
                           const std::vector<PeakFrequencies>& peaks)
    : records_(records)
    , filtered_(filtered)
    , peaks_(peaks) {
    result_.hourGroups.reserve(24);
    hourList_.reserve(kHourListCapacity);
}

void HourGrouping::Advance(std::size_t filteredBlocks) {
    // The record that completes a block is taken in with its block.
    TakeRecordsBefore(filteredBlocks * kBlockLength);
}

GroupedRecording HourGrouping::Finish() {
    TakeRecordsBefore(records_.triggers.size());
    while (nextPeriodic_ < records_.periodics.size())
        AddPeriodic(records_.periodics[nextPeriodic_++]);
    CloseBurst(burstContinues_);
    if (!hourList_.empty())
        result_.hourGroups.push_back(std::move(hourList_));
    if (!result_.hourGroups.empty()) {
        result_.startTime = result_.hourGroups.front().front().time;
        result_.endTime = result_.hourGroups.back().back().time;
    }
    return std::move(result_);
}

std::size_t HourGrouping::RunEnd(std::size_t run) const {
    const auto& runs = records_.triggerTimes;
    return run + 1 < runs.size() ? runs[run + 1].firstTrigger : records_.triggers.size();
}

bool HourGrouping::RunEndsAt(std::size_t run, std::size_t trigger) const {
    // The last run known so far may go on in the records still to be decoded.
    const auto& runs = records_.triggerTimes;
    return run + 1 < runs.size() && runs[run + 1].firstTrigger == trigger;
}

// Trigger records are taken a span at a time: within a span of one time, between two
// periodic records and inside one block, a second hour check changes nothing, so one check
// stands for all of them.
void HourGrouping::TakeRecordsBefore(std::size_t triggerLimit) {
    if (!started_ && !records_.empty) {
        started_ = true;
        currentHour_ = records_.firstTime.hour;
        lastTime_ = records_.firstTime;
    }
    const auto& periodics = records_.periodics;
    while (nextTrigger_ < triggerLimit) {
        // Periodic records that came before this trigger record in the file.
        while (nextPeriodic_ < periodics.size() &&
               periodics[nextPeriodic_].triggersBefore == nextTrigger_)
            AddPeriodic(periodics[nextPeriodic_++]);
        const std::size_t runEnd = RunEnd(run_);
        const std::size_t blockEnd = (nextTrigger_ / kBlockLength + 1) * kBlockLength;
        std::size_t spanEnd = std::min({runEnd, blockEnd, triggerLimit});
        if (nextPeriodic_ < periodics.size())
            spanEnd = std::min<std::size_t>(spanEnd, periodics[nextPeriodic_].triggersBefore);
        CheckHour(records_.triggerTimes[run_].time.hour);
        nextTrigger_ = spanEnd;
        if (RunEndsAt(run_, spanEnd))
            ++run_;
        // The record that completes a block brings the whole block in.
        if (spanEnd == blockEnd)
            AddBlock(blockEnd / kBlockLength - 1);
    }
}

// A record of another hour ends the current hour list, unless that list is still empty.
void HourGrouping::CheckHour(std::uint8_t hour) {
    if (hour == currentHour_ || hourList_.empty())
        return;
    result_.hourGroups.push_back(std::move(hourList_));
    hourList_ = {};
    hourList_.reserve(kHourListCapacity);
    currentHour_ = hour;
}

void HourGrouping::AddPeriodic(const DecodedRecords::Periodic& periodic) {
    const DataPoint& point = periodic.point;
    CheckHour(point.time.hour);
    if (burstCount_ != 0) {
        CloseBurst(burstContinues_);
        burstContinues_ = false;
    }
    AddPeak(DataPoint{point.time, 0.0F, 0.0F, 0.0F, 0, 0, kNoBurst}, periodic.day);
    AddEntry(point, periodic.day);
    lastTime_ = point.time;
}

void HourGrouping::AddEntry(const DataPoint& entry, std::uint32_t day) {
    hourList_.push_back(entry);
    result_.entryDays.Add(entryCount_++, day);
}

void HourGrouping::AddPeak(const DataPoint& peak, std::uint32_t day) {
    result_.peakDays.Add(result_.peakFrequencies.size(), day);
    result_.peakFrequencies.push_back(peak);
}

void HourGrouping::AddBlock(std::size_t block) {
    const std::size_t first = block * kBlockLength;
    const std::size_t end = first + kBlockLength;
    const auto& runs = records_.triggerTimes;
    while (blockRun_ + 1 < runs.size() && runs[blockRun_ + 1].firstTrigger <= first)
        ++blockRun_;
    const TimeOfDay firstTime = runs[blockRun_].time;
    const std::uint32_t firstDay = runs[blockRun_].day;
    // Block entries get distinct, increasing times even when blocks share a second. Times
    // are compared with their days, so the first block after a midnight keeps its own time.
    if (firstBlock_ ||
        RecordingSeconds(firstTime, firstDay) > RecordingSeconds(lastBlockTime_, lastBlockDay_)) {
        lastBlockTime_ = firstTime;
        lastBlockDay_ = firstDay;
    } else {
        lastBlockTime_ = AddOneSecond(lastBlockTime_);
    }
    firstBlock_ = false;
    const PeakFrequencies& peak = peaks_[block];
    result_.blockPeakEntries.push_back(static_cast<std::uint32_t>(result_.peakFrequencies.size()));
    AddPeak(DataPoint{lastBlockTime_, peak.x, peak.y, peak.z, 0, 0, kNoBurst}, lastBlockDay_);

    for (std::size_t from = first; from < end;) {
        const std::size_t to = std::min(RunEnd(blockRun_), end);
        AddSamples(from, to, runs[blockRun_].time, runs[blockRun_].day);
        from = to;
        if (RunEndsAt(blockRun_, to))
            ++blockRun_;
    }
}

void HourGrouping::AddSamples(std::size_t first, std::size_t end, TimeOfDay time,
                              std::uint32_t day) {
    // Only the first sample of a span can start a shock: the rest follow it in one second.
    const std::size_t spanFirst = first;
    const bool spanStartsShock = StartsShock(first, time);
    lastTriggerTime_ = time;
    // The first sample of the span is measured against the time before it.
    if (TimeOfDayDiff(time, lastTime_) > kMaxBurstGap) {
        CloseBurst(burstContinues_);
        StartBurst(first, time, day, spanStartsShock);
        burstCount_ = 1;
        burstContinues_ = false;
        ++first;
    }
    lastTime_ = time;
    // The rest follow at no gap at all: they join the burst, which is cut at its longest.
    while (first < end) {
        if (burstCount_ == 0)
            StartBurst(first, time, day, first == spanFirst && spanStartsShock);
        const std::size_t taken = std::min(end - first, kMaxBurstLength - burstCount_);
        burstCount_ += static_cast<std::uint32_t>(taken);
        first += taken;
        if (burstCount_ == kMaxBurstLength) {
            CloseBurst(burstContinues_);
            burstContinues_ = true;
        }
    }
}

bool HourGrouping::StartsShock(std::size_t trigger, TimeOfDay time) const {
    if (trigger == 0 || TimeOfDayDiff(time, lastTriggerTime_) > kMaxBurstGap)
        return true;
    const auto& periodics = records_.periodics;
    const auto after = std::lower_bound(periodics.begin(), periodics.end(), trigger,
                                        [](const DecodedRecords::Periodic& periodic,
                                           std::size_t t) { return periodic.triggersBefore < t; });
    return after != periodics.end() && after->triggersBefore == trigger;
}

void HourGrouping::StartBurst(std::size_t sample, TimeOfDay time, std::uint32_t day,
                              bool startsShock) {
    burstFirst_ = static_cast<std::uint32_t>(sample);
    burstFirstTime_ = time;
    burstFirstDay_ = day;
    burstStartsShock_ = startsShock || result_.bursts.empty();
}

// The resting reading of a shock is the periodic record that came last before its first
// sample in the file.
void HourGrouping::AddShockStart(BurstIndex burst, std::uint32_t day) {
    const auto& periodics = records_.periodics;
    const auto after =
        std::upper_bound(periodics.begin(), periodics.end(), std::size_t{burstFirst_},
                         [](std::size_t t, const DecodedRecords::Periodic& periodic) {
                             return t < periodic.triggersBefore;
                         });
    ShockStart start{burst, day, after != periodics.begin(), {}};
    if (start.hasRestingSample)
        start.restingSample = std::prev(after)->point;
    result_.shockStarts.push_back(start);
}

// A burst takes its first sample's time, moved so that consecutive bursts differ: one second
// after the previous burst when it continues that burst, else one second later when it would
// share the previous burst's time.
void HourGrouping::CloseBurst(bool continues) {
    if (burstCount_ == 0)
        return;
    TimeOfDay time = burstFirstTime_;
    std::uint32_t day = burstFirstDay_;
    if (!result_.bursts.empty()) {
        const TimeOfDay previous = result_.bursts.back().time;
        if (continues) {
            time = AddOneSecond(previous);
            day = lastBurstDay_;
        } else if (TimeOfDayDiff(time, previous) == 0) {
            time = AddOneSecond(time);
        }
    }
    const auto index = static_cast<BurstIndex>(result_.bursts.size());
    result_.bursts.push_back(Burst{time, burstFirst_, burstCount_, !burstStartsShock_});
    if (burstStartsShock_)
        AddShockStart(index, day);
    lastBurstDay_ = day;
    DataPoint entry = ToDataPoint(time, filtered_[burstFirst_]);
    entry.burst = index;
    AddEntry(entry, day);
    burstCount_ = 0;
}

} // namespace joltscope
