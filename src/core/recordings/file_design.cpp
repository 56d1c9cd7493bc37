#include "core/recordings/file_design.h"

#include <new>
#include <vector>

#include "core/recordings/block_pipeline.h"
#include "core/recordings/hour_grouping.h"
#include "core/recordings/record_decoder.h"
#include "core/recordings/recording_file.h"

namespace joltscope {
namespace {

// Records handed to the decoder at a time (8,192 records per 98,304 bytes, 16 such parts).
constexpr std::size_t kReadChunkBytes = 16 * 98'304;

Extremes StartingExtremes() {
    Extremes extremes;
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
    const Burst& b = bursts_.at(burst);
    return std::span(triggerSamples_).subspan(b.firstSample, b.sampleCount);
}

void FileDesign::Clear() {
    header_ = {};
    hourGroups_.clear();
    bursts_.clear();
    triggerSamples_ = {};
    peakFrequencies_.clear();
    extremes_ = StartingExtremes();
    startTime_ = {};
    endTime_ = {};
}

bool FileDesign::OpenFile(const std::filesystem::path& path, const OpenProgress& progress,
                          const std::atomic<bool>* cancel) {
    Clear();
    lastError_ = {};
    fileSize_ = 0;
    // A file's result never depends on the file opened before it.
    ResetBlockFilter(blockFilter_);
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
        std::vector<std::uint8_t> chunk(kReadChunkBytes);
        for (;;) {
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
            blocks.SamplesDecoded(records.triggers.size());
            if (progress)
                progress(file.Position(), file.FileSize());
        }
        blocks.Finish();

        const std::size_t fullBlocks = blocks.Peaks().size();
        const std::span<const TriggerSample> filtered =
            std::span(records.triggers).first(fullBlocks * kBlockLength);
        GroupedRecording grouped = GroupRecords(records, filtered, blocks.Peaks());
        const AccelerationRange& range = blocks.Range();

        hourGroups_ = std::move(grouped.hourGroups);
        bursts_ = std::move(grouped.bursts);
        peakFrequencies_ = std::move(grouped.peakFrequencies);
        startTime_ = grouped.startTime;
        endTime_ = grouped.endTime;
        extremes_.min = {range.minX, range.minY, range.minZ, records.minTemperature,
                         records.minHumidity};
        extremes_.max = {range.maxX, range.maxY, range.maxZ, records.maxTemperature,
                         records.maxHumidity};
        // Trigger samples past the last full block belong to no burst.
        records.triggers.resize(fullBlocks * kBlockLength);
        triggerSamples_ = std::move(records.triggers);
        return true;
    } catch (const std::bad_alloc&) {
        Clear();
        lastError_ = {OpenRule::OutOfMemory, 0, 0, {}};
        return false;
    }
}

} // namespace joltscope
