// Runs the work on full blocks of trigger samples on a worker thread beside the decoding of
// the file: the peak frequencies of each unfiltered block, then the block filter, block after
// block. The decoding thread hands blocks over as they are decoded, after taking the spectra
// of a share of them itself so that both threads are about equally busy, and reads results
// as they are done. Who computes a spectrum does not change it.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <thread>
#include <vector>

#include "core/analysis/block_filter.h"
#include "core/recordings/trigger_blocks.h"

namespace joltscope {

class BlockPipeline {
public:
    // samples has room for maxBlocks blocks and does not move while the pipeline runs. Without
    // a filter (none), blocks pass unfiltered and their peaks are 0 Hz.
    BlockPipeline(TriggerSample* samples, std::size_t maxBlocks, const FilterHandle& filter);
    ~BlockPipeline();
    BlockPipeline(const BlockPipeline&) = delete;
    BlockPipeline& operator=(const BlockPipeline&) = delete;

    // The first triggerCount samples are decoded.
    void SamplesDecoded(std::size_t triggerCount);
    // Blocks filtered so far; their samples and peaks may be read. Throws what the worker
    // met, if it failed.
    std::size_t FilteredBlocks();
    // Waits until more than blocks are filtered, every block handed over is, or the worker
    // failed.
    void WaitForMoreThan(std::size_t blocks) const;
    // No more blocks come; waits until every block handed over is done. Throws what the
    // worker met, if it failed.
    void Finish();

    // One entry per block; entries below FilteredBlocks() are final.
    const std::vector<PeakFrequencies>& Peaks() const { return peaks_; }
    // After Finish: the range of the filtered values.
    const AccelerationRange& Range() const { return range_; }

private:
    // Blocks handed to the worker, with kFinished set once no more will come.
    static constexpr std::uint64_t kFinished = std::uint64_t{1} << 63;
    // Set in the filtered count when the worker stopped on an exception.
    static constexpr std::uint64_t kFailed = std::uint64_t{1} << 63;
    // The decoding thread takes the spectrum of every fifth block (measured on two cores).
    static constexpr std::size_t kDecoderShare = 5;

    std::span<TriggerSample, kBlockLength> Block(std::size_t block) const;
    void FindPeaks(std::size_t block);
    void RunWorker();
    void ProcessBlocks();
    void Join();

    TriggerSample* samples_;
    const FilterHandle& filter_;
    std::vector<PeakFrequencies> peaks_;
    AccelerationRange range_;
    std::size_t handedOver_ = 0;
    std::atomic<std::uint64_t> ready_ = 0;
    std::atomic<std::uint64_t> filtered_ = 0;
    std::exception_ptr failure_;
    std::thread worker_;
};

} // namespace joltscope
