// Walks the decoded records in file order and builds the lists of a recording: hour lists,
// bursts and peak-frequency entries, with the time rules for bursts and blocks. It follows
// the decoding as far as blocks are filtered.
#pragma once

#include <span>
#include <vector>

#include "core/analysis/block_filter.h"
#include "core/recordings/file_design.h"
#include "core/recordings/record_decoder.h"
#include "core/recordings/recording_days.h"

namespace joltscope {

struct GroupedRecording {
    std::vector<HourGroup> hourGroups;
    std::vector<Burst> bursts;
    std::vector<ShockStart> shockStarts;
    std::vector<DataPoint> peakFrequencies;
    std::vector<std::uint32_t> blockPeakEntries; // the peak-frequency entry of each block
    TimeOfDay startTime;
    TimeOfDay endTime;
    // Days of the hour-list entries (positions in list order over all hour lists) and of the
    // peak-frequency entries.
    EntryDays entryDays;
    EntryDays peakDays;
};

class HourGrouping {
public:
    // records grows as the file is decoded; filtered holds the trigger samples (block b is
    // final once filtered), peaks one entry per block.
    HourGrouping(const DecodedRecords& records, const TriggerSample* filtered,
                 const std::vector<PeakFrequencies>& peaks);

    // Takes in every record before the end of block filteredBlocks - 1.
    void Advance(std::size_t filteredBlocks);
    // Takes in the rest, once every full block is filtered: trigger samples past the last
    // full block are dropped.
    GroupedRecording Finish();

private:
    void TakeRecordsBefore(std::size_t triggerLimit);
    void CheckHour(std::uint8_t hour);
    void AddPeriodic(const DecodedRecords::Periodic& periodic);
    void AddEntry(const DataPoint& entry, std::uint32_t day);
    void AddPeak(const DataPoint& peak, std::uint32_t day);
    void AddBlock(std::size_t block);
    // Samples first to end - 1 of a block, which all carry time on day.
    void AddSamples(std::size_t first, std::size_t end, TimeOfDay time, std::uint32_t day);
    void StartBurst(std::size_t sample, TimeOfDay time, std::uint32_t day, bool startsShock);
    // Whether trigger sample `trigger`, of `time`, starts a shock: it is the first, or a
    // periodic record or a gap of 3 s lies between it and the trigger sample before it.
    bool StartsShock(std::size_t trigger, TimeOfDay time) const;
    void CloseBurst(bool continues);
    void AddShockStart(BurstIndex burst, std::uint32_t day);
    // Index of the first trigger record after the time run at index run, as far as decoded.
    std::size_t RunEnd(std::size_t run) const;
    // Whether the next run starts at trigger.
    bool RunEndsAt(std::size_t run, std::size_t trigger) const;

    const DecodedRecords& records_;
    const TriggerSample* filtered_;
    const std::vector<PeakFrequencies>& peaks_;
    GroupedRecording result_;

    std::size_t nextTrigger_ = 0;
    std::size_t nextPeriodic_ = 0;
    std::size_t run_ = 0;      // the time run of the next trigger record
    std::size_t blockRun_ = 0; // the time run of the first sample of the next block
    bool started_ = false;
    HourGroup hourList_;
    std::uint8_t currentHour_ = 0;
    TimeOfDay lastTime_;
    TimeOfDay lastBlockTime_;
    std::uint32_t lastBlockDay_ = 0;
    bool firstBlock_ = true;
    std::uint32_t burstFirst_ = 0;
    TimeOfDay burstFirstTime_;
    std::uint32_t burstFirstDay_ = 0;
    std::uint32_t lastBurstDay_ = 0; // of the burst closed last
    std::size_t entryCount_ = 0;     // hour-list entries so far
    std::uint32_t burstCount_ = 0;
    bool burstContinues_ = false;
    bool burstStartsShock_ = false;
    TimeOfDay lastTriggerTime_; // of the trigger sample taken in last
};

} // namespace joltscope
