/*
 * Opens a recording by streaming it from disk in chunks through a record decoder, a block pipeline
 * whose worker filters full blocks of trigger samples, and an hour grouping that takes filtered
 * blocks as they appear. The results then move into the members in one step. OpenFile clears
 * everything before and after a failed decode, so a FileDesign holds one decoded recording or
 * none, while lastError_ and fileSize_ stay for the caller. The block filter lives as long as the
 * object and is reset for each file.
 */
#include "core/recordings/file_design.h"

#include <algorithm>
#include <new>
#include <vector>

#include "core/recordings/block_pipeline.h"
#include "core/recordings/hour_grouping.h"
#include "core/recordings/record_decoder.h"
#include "core/recordings/recording_file.h"

namespace joltscope {
namespace {

// Records read and decoded at a time: 8,192 records, small enough to stay in the cache.
constexpr std::size_t kReadChunkBytes = 98'304;
// Progress is told about this often, in parts of the file.
constexpr std::uint64_t kProgressSteps = 200;

Extremes StartingExtremes() {
    Extremes extremes;
    // Each maximum starts at the low end and each minimum at the high end of its range, so the
    // first real value replaces it.
    extremes.max = {-16.0F, -16.0F, -16.0F, -100, 0};
    extremes.min = {16.0F, 16.0F, 16.0F, 100, 100};
    return extremes;
}

} // namespace

FileDesign::FileDesign()
    : extremes_(StartingExtremes())
    , blockFilter_(CreateBlockFilter()) {
    hourGroups_.reserve(24);
}

FileDesign::~FileDesign() {
    ReleaseBlockFilter(blockFilter_);
}

FileDesign::FileDesign(FileDesign&&) noexcept = default;
FileDesign& FileDesign::operator=(FileDesign&&) noexcept = default;

std::span<const TriggerSample> FileDesign::GetBurstSamples(BurstIndex burst) const {
    // at() throws std::out_of_range for an index past the bursts; the span points into
    // triggerSamples_, which Clear replaces.
    const Burst& b = bursts_.at(burst);
    return triggerSamples_.span().subspan(b.firstSample, b.sampleCount);
}

void FileDesign::Clear() {
    header_ = {};
    hourGroups_.clear();
    bursts_.clear();
    shockStarts_.clear();
    triggerSamples_ = {};
    peakFrequencies_.clear();
    blockPeakEntries_.clear();
    extremes_ = StartingExtremes();
    startTime_ = {};
    endTime_ = {};
    entryDays_ = {};
    peakDays_ = {};
}

bool FileDesign::OpenFile(const std::filesystem::path& path, const OpenProgress& progress,
                          const std::atomic<bool>* cancel) {
    Clear();
    // Reset here rather than in Clear, because the failure path calls Clear and must keep them for
    // the caller.
    lastError_ = {};
    fileSize_ = 0;
    // A file's result never depends on the file opened before it.
    ResetBlockFilter(blockFilter_);
    const bool opened = Decode(path, progress, cancel);
    if (!opened)
        Clear();
    return opened;
}

bool FileDesign::Decode(const std::filesystem::path& path, const OpenProgress& progress,
                        const std::atomic<bool>* cancel) {
    try {
        RecordingFile file;
        const bool opened = file.Open(path, header_, lastError_);
        fileSize_ = file.FileSize();
        if (!opened)
            return false;

        RecordDecoder decoder(file.RecordCount());
        DecodedRecords& records = decoder.Result();
        BlockPipeline blocks(records.triggers.data(), file.RecordCount() / kBlockLength,
                             blockFilter_);
        HourGrouping grouping(records, records.triggers.data(), blocks.Peaks());
        std::vector<std::uint8_t> chunk(kReadChunkBytes);
        // Progress is reported about every 1/200 of the file and always at its end: a
        // 10,000,000-byte file reports every 50,000 bytes.
        const std::uint64_t progressStep =
            std::max<std::uint64_t>(1, file.FileSize() / kProgressSteps);
        std::uint64_t progressTold = 0;
        for (;;) {
            // Checked once per chunk; a cancel records the file position reached.
            if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
                lastError_ = {OpenRule::Cancelled, 0, file.Position(), {}};
                return false;
            }
            std::size_t bytesRead = 0;
            if (!file.ReadRecords(chunk, bytesRead, lastError_))
                return false;
            if (bytesRead == 0)
                break;
            if (!decoder.Decode(std::span(chunk).first(bytesRead), lastError_))
                return false;
            // Tells the pipeline how many trigger samples exist, then lets grouping take every
            // block filtered so far.
            blocks.SamplesDecoded(records.triggers.size());
            grouping.Advance(blocks.FilteredBlocks());
            if (progress && (file.Position() - progressTold >= progressStep ||
                             file.Position() == file.FileSize())) {
                progressTold = file.Position();
                progress(file.Position(), file.FileSize());
            }
        }
        // Group blocks as the worker finishes them, then the rest.
        for (std::size_t done = blocks.FilteredBlocks();
             done < records.triggers.size() / kBlockLength; done = blocks.FilteredBlocks()) {
            // Groups what is filtered, then waits until the worker gets past it, until every full
            // block of decoded samples is done.
            grouping.Advance(done);
            blocks.WaitForMoreThan(done);
        }
        blocks.Finish();
        GroupedRecording grouped = grouping.Finish();
        const AccelerationRange& range = blocks.Range();
        const std::size_t fullBlocks = blocks.Peaks().size();

        // Apart from header_, which Open fills, the members change only here, after every stage
        // has finished.
        hourGroups_ = std::move(grouped.hourGroups);
        bursts_ = std::move(grouped.bursts);
        shockStarts_ = std::move(grouped.shockStarts);
        peakFrequencies_ = std::move(grouped.peakFrequencies);
        blockPeakEntries_ = std::move(grouped.blockPeakEntries);
        startTime_ = grouped.startTime;
        endTime_ = grouped.endTime;
        entryDays_ = std::move(grouped.entryDays);
        peakDays_ = std::move(grouped.peakDays);
        extremes_.min = {range.minX, range.minY, range.minZ, records.minTemperature,
                         records.minHumidity};
        extremes_.max = {range.maxX, range.maxY, range.maxZ, records.maxTemperature,
                         records.maxHumidity};
        // Trigger samples past the last full block belong to no burst.
        records.triggers.ShrinkTo(fullBlocks * kBlockLength);
        triggerSamples_ = std::move(records.triggers);
        return true;
    } catch (const std::bad_alloc&) {
        lastError_ = {OpenRule::OutOfMemory, 0, 0, {}};
        return false;
    } catch (const std::exception& error) {
        lastError_ = {OpenRule::AnalysisFailed, 0, 0, error.what()};
        return false;
    }
}

} // namespace joltscope
