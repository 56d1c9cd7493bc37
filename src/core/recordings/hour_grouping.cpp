#include "core/recordings/hour_grouping.h"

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
        AddPeriodic(records_.periodics[nextPeriodic_++].point);
    CloseBurst(burstContinues_);
    if (!hourList_.empty())
        result_.hourGroups.push_back(std::move(hourList_));
    if (!result_.hourGroups.empty()) {
        result_.startTime = result_.hourGroups.front().front().time;
        result_.endTime = result_.hourGroups.back().back().time;
    }
    return std::move(result_);
}

void HourGrouping::TakeRecordsBefore(std::size_t triggerLimit) {
    if (!started_ && !records_.empty) {
        started_ = true;
        currentHour_ = records_.firstTime.hour;
        lastTime_ = records_.firstTime;
    }
    for (; nextTrigger_ < triggerLimit; ++nextTrigger_) {
        // Periodic records that came before this trigger record in the file.
        while (nextPeriodic_ < records_.periodics.size() &&
               records_.periodics[nextPeriodic_].triggersBefore == nextTrigger_)
            AddPeriodic(records_.periodics[nextPeriodic_++].point);
        CheckHour(records_.triggerTimes[nextTrigger_].hour);
        if ((nextTrigger_ + 1) % kBlockLength == 0)
            AddBlock(nextTrigger_ / kBlockLength);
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

void HourGrouping::AddPeriodic(const DataPoint& point) {
    CheckHour(point.time.hour);
    if (burstCount_ != 0) {
        CloseBurst(burstContinues_);
        burstContinues_ = false;
    }
    result_.peakFrequencies.push_back(DataPoint{point.time, 0.0F, 0.0F, 0.0F, 0, 0, kNoBurst});
    hourList_.push_back(point);
    lastTime_ = point.time;
}

void HourGrouping::AddBlock(std::size_t block) {
    const std::size_t first = block * kBlockLength;
    const TimeOfDay firstTime = records_.triggerTimes[first];
    // Block entries get distinct, increasing times even when blocks share a second.
    if (firstBlock_ || TimeOfDayDiff(firstTime, lastBlockTime_) > 0)
        lastBlockTime_ = firstTime;
    else
        lastBlockTime_ = AddOneSecond(lastBlockTime_);
    firstBlock_ = false;
    const PeakFrequencies& peak = peaks_[block];
    result_.peakFrequencies.push_back(
        DataPoint{lastBlockTime_, peak.x, peak.y, peak.z, 0, 0, kNoBurst});

    for (std::size_t i = first; i < first + kBlockLength; ++i) {
        const TimeOfDay time = records_.triggerTimes[i];
        if (TimeOfDayDiff(time, lastTime_) <= kMaxBurstGap) {
            if (burstCount_ == 0)
                burstFirst_ = static_cast<std::uint32_t>(i);
            if (++burstCount_ == kMaxBurstLength) {
                CloseBurst(burstContinues_);
                burstContinues_ = true;
            }
        } else {
            CloseBurst(burstContinues_);
            burstFirst_ = static_cast<std::uint32_t>(i);
            burstCount_ = 1;
            burstContinues_ = false;
        }
        lastTime_ = time;
    }
}

// A burst takes its first sample's time, moved so that consecutive bursts differ: one second
// after the previous burst when it continues that burst, else one second later when it would
// share the previous burst's time.
void HourGrouping::CloseBurst(bool continues) {
    if (burstCount_ == 0)
        return;
    TimeOfDay time = records_.triggerTimes[burstFirst_];
    if (!result_.bursts.empty()) {
        const TimeOfDay previous = result_.bursts.back().time;
        if (continues)
            time = AddOneSecond(previous);
        else if (TimeOfDayDiff(time, previous) == 0)
            time = AddOneSecond(time);
    }
    const auto index = static_cast<BurstIndex>(result_.bursts.size());
    result_.bursts.push_back(Burst{time, burstFirst_, burstCount_});
    DataPoint entry = ToDataPoint(time, filtered_[burstFirst_]);
    entry.burst = index;
    hourList_.push_back(entry);
    burstCount_ = 0;
}

} // namespace joltscope
