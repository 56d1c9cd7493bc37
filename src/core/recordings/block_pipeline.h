// Runs the work on full blocks of trigger samples beside the decoding of the file: the peak
// frequencies of each unfiltered block, then the block filter. The decoding thread takes the
// spectra of even blocks, a worker thread those of odd blocks and all the filtering, which
// must go block after block. Results do not depend on the sharing.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "core/analysis/block_filter.h"
#include "core/recordings/trigger_blocks.h"

namespace joltscope {

class BlockPipeline {
public:
    // samples has room for maxBlocks blocks and does not move while the pipeline runs.
    BlockPipeline(TriggerSample* samples, std::size_t maxBlocks, const FilterHandle& filter);
    ~BlockPipeline();
    BlockPipeline(const BlockPipeline&) = delete;
    BlockPipeline& operator=(const BlockPipeline&) = delete;

    // On the decoding thread: the first triggerCount samples are decoded.
    void SamplesDecoded(std::size_t triggerCount);
    // Waits until every full block is done.
    void Finish();

    // After Finish: one entry per full block, and the range of the filtered values.
    const std::vector<PeakFrequencies>& Peaks() const { return peaks_; }
    const AccelerationRange& Range() const { return range_; }

private:
    // Blocks handed to the worker, with kFinished set once no more will come.
    static constexpr std::uint64_t kFinished = std::uint64_t{1} << 63;

    std::span<TriggerSample, kBlockLength> Block(std::size_t block) const;
    void FindPeaks(std::size_t block);
    void RunWorker();

    TriggerSample* samples_;
    const FilterHandle& filter_;
    std::vector<PeakFrequencies> peaks_;
    AccelerationRange range_;
    std::size_t handedOver_ = 0;
    std::atomic<std::uint64_t> ready_ = 0;
    std::thread worker_;
};

} // namespace joltscope
