// One opened recording: its header, its samples grouped by hour with trigger bursts folded
// into single entries, the bursts, the peak frequency of every block of trigger samples, the
// per-channel extremes and the start and end time.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "core/analysis/block_filter.h"
#include "core/common/large_buffer.h"
#include "core/recordings/data_point.h"
#include "core/recordings/open_error.h"
#include "core/recordings/recording_days.h"
#include "core/recordings/recording_header.h"
#include "core/recordings/time_of_day.h"

namespace joltscope {

// Per-channel values of one kind of extreme.
struct ChannelValues {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
    std::int8_t temperature = 0;
    std::int8_t humidity = 0;

    bool operator==(const ChannelValues&) const = default;
};

// X, Y and Z cover filtered trigger samples only; temperature and humidity cover every sample.
// A recording without trigger blocks keeps the starting values: X, Y, Z minimum 16, maximum -16,
// which no sample had; FileDesign::HasTriggerExtremes() tells the two apart.
struct Extremes {
    ChannelValues min;
    ChannelValues max;
};

// 1 to 1000 consecutive filtered trigger samples that all carry one time.
struct Burst {
    TimeOfDay time;
    std::uint32_t firstSample = 0; // index into GetTriggerSamples()
    std::uint32_t sampleCount = 0;
    // This burst belongs to the shock of the burst before it: its first sample follows that
    // burst's last one in the file with no periodic sample and no gap of 3 s between them.
    // So it was cut off at 1000 samples, or split off where a periodic sample came in before
    // the rest of its block of 512 was complete.
    bool continuesPrevious = false;

    bool operator==(const Burst&) const = default;
};

// The first burst of a shock, with the periodic sample that came last before the shock's
// first sample in the file: the reading at rest.
struct ShockStart {
    BurstIndex burst = 0;
    std::uint32_t day = 0; // of the burst's hour-list entry
    bool hasRestingSample = false;
    DataPoint restingSample;
};

// The entries of one run of samples with the same hour, in file order: periodic samples and
// one entry per burst (the burst's first sample, with the burst's index).
using HourGroup = std::vector<DataPoint>;

// Told after each decoded chunk of the file.
using OpenProgress = std::function<void(std::uint64_t decodedBytes, std::uint64_t totalBytes)>;

class FileDesign {
public:
    FileDesign();
    ~FileDesign();
    FileDesign(const FileDesign&) = delete;
    FileDesign& operator=(const FileDesign&) = delete;
    FileDesign(FileDesign&&) noexcept;
    FileDesign& operator=(FileDesign&&) noexcept;

    // Reads and decodes a recording, read-only; true on success. Each call starts afresh, so
    // one instance can open file after file. On false the lists are empty and LastError()
    // says which rule the file broke. progress, when given, is called on the calling thread
    // every percent or so; cancel, when given and set, stops the decode with
    // OpenRule::Cancelled. The work on trigger blocks runs on a second thread meanwhile.
    bool OpenFile(const std::filesystem::path& path, const OpenProgress& progress = {},
                  const std::atomic<bool>* cancel = nullptr);
    const OpenError& LastError() const { return lastError_; }

    const RecordingHeader& GetHeader() const { return header_; }
    const std::vector<HourGroup>& GetHourGroups() const { return hourGroups_; }
    const std::vector<Burst>& GetBursts() const { return bursts_; }
    // One entry per burst that does not continue the one before, in order.
    const std::vector<ShockStart>& GetShockStarts() const { return shockStarts_; }
    // The samples of one burst, in order.
    std::span<const TriggerSample> GetBurstSamples(BurstIndex burst) const;
    // Every burst sample, bursts one after another in order.
    std::span<const TriggerSample> GetTriggerSamples() const { return triggerSamples_.span(); }
    // One entry per periodic sample (all zero) and one per block of 512 trigger samples.
    const std::vector<DataPoint>& GetPeakFrequencies() const { return peakFrequencies_; }
    // The peak-frequency entry of block b, the trigger samples 512·b to 512·b + 511.
    const DataPoint& GetBlockPeakFrequency(std::size_t block) const {
        return peakFrequencies_[blockPeakEntries_.at(block)];
    }
    TimeOfDay GetStartTime() const { return startTime_; }
    TimeOfDay GetEndTime() const { return endTime_; }
    const Extremes& GetExtremes() const { return extremes_; }
    // True when trigger samples set the X, Y and Z extremes; false when they are the starting
    // values of a recording without a full block of trigger samples.
    bool HasTriggerExtremes() const { return !triggerSamples_.empty(); }
    std::uint64_t GetFileSize() const { return fileSize_; }

    // Midnights passed before each hour-list entry, by its position in list order over all
    // hour lists, and before each peak-frequency entry. The charts place entries by their
    // time of day and day, so a recording over midnight or over days runs on in order.
    const EntryDays& GetEntryDays() const { return entryDays_; }
    const EntryDays& GetPeakFrequencyDays() const { return peakDays_; }
    // The days of GetStartTime() and GetEndTime().
    std::uint32_t GetStartDay() const { return entryDays_.DayAt(0); }
    std::uint32_t GetEndDay() const { return entryDays_.LastDay(); }

private:
    void Clear();
    bool Decode(const std::filesystem::path& path, const OpenProgress& progress,
                const std::atomic<bool>* cancel);

    RecordingHeader header_;
    std::vector<HourGroup> hourGroups_;
    std::vector<Burst> bursts_;
    std::vector<ShockStart> shockStarts_;
    LargeBuffer<TriggerSample> triggerSamples_;
    std::vector<DataPoint> peakFrequencies_;
    std::vector<std::uint32_t> blockPeakEntries_; // index into peakFrequencies_ of each block
    Extremes extremes_;
    TimeOfDay startTime_;
    TimeOfDay endTime_;
    EntryDays entryDays_;
    EntryDays peakDays_;
    std::uint64_t fileSize_ = 0;
    FilterHandle blockFilter_;
    OpenError lastError_;
};

} // namespace joltscope
