/*
 * Splits per-block spectra and filtering between the decoding thread and a worker thread started
 * in the constructor. The decoder publishes the count of complete blocks in ready_ and computes
 * the peaks of every kDecoderShare-th block itself. The worker takes the other blocks' peaks,
 * filters each block in order, and publishes its count in filtered_, or a failure bit with the
 * exception in failure_. Finish, also run by the destructor, marks ready_ finished, joins the
 * worker and rethrows its failure.
 */
#include "core/recordings/block_pipeline.h"

namespace joltscope {

BlockPipeline::BlockPipeline(TriggerSample* samples, std::size_t maxBlocks,
                             const FilterHandle& filter)
    : samples_(samples)
    , filter_(filter)
    , peaks_(maxBlocks) {
    worker_ = std::thread([this] { RunWorker(); });
}

BlockPipeline::~BlockPipeline() {
    Finish();
}

std::span<TriggerSample, kBlockLength> BlockPipeline::Block(std::size_t block) const {
    return std::span<TriggerSample, kBlockLength>(samples_ + block * kBlockLength, kBlockLength);
}

void BlockPipeline::FindPeaks(std::size_t block) {
    // Without a filter descriptor the analysis is missing altogether: every peak is 0 Hz.
    if (filter_)
        peaks_[block] = ComputePeakFrequencies(Block(block));
}

void BlockPipeline::SamplesDecoded(std::size_t triggerCount) {
    // Only complete blocks are handed over; a trailing partial block waits for a later call.
    const std::size_t complete = triggerCount / kBlockLength;
    if (complete == handedOver_)
        return;
    for (std::size_t block = handedOver_; block < complete; ++block) {
        // Blocks 0, 5, 10 and so on get their peaks here; the rest get theirs on the worker.
        if (block % kDecoderShare == 0)
            FindPeaks(block);
    }
    handedOver_ = complete;
    ready_.store(complete, std::memory_order_release);
    ready_.notify_one();
}

std::size_t BlockPipeline::FilteredBlocks() {
    const std::uint64_t filtered = filtered_.load(std::memory_order_acquire);
    if ((filtered & kFailed) != 0)
        Finish();
    return filtered;
}

void BlockPipeline::WaitForMoreThan(std::size_t blocks) const {
    if (blocks < handedOver_)
        filtered_.wait(blocks, std::memory_order_acquire);
}

void BlockPipeline::Join() {
    if (!worker_.joinable())
        return;
    ready_.store(handedOver_ | kFinished, std::memory_order_release);
    ready_.notify_one();
    worker_.join();
}

void BlockPipeline::Finish() {
    Join();
    if (failure_)
        std::rethrow_exception(failure_);
    // Drops the entries reserved for blocks that never came.
    peaks_.resize(handedOver_);
}

void BlockPipeline::RunWorker() {
    try {
        ProcessBlocks();
    } catch (...) {
        // Handed to the decoding thread, which waits for this thread only through filtered_.
        failure_ = std::current_exception();
        filtered_.store(filtered_.load() | kFailed, std::memory_order_release);
        filtered_.notify_one();
    }
}

void BlockPipeline::ProcessBlocks() {
    std::size_t done = 0;
    for (;;) {
        // The finished flag comes in the same snapshot as the count, so every block handed over
        // before it is processed before returning.
        const std::uint64_t state = ready_.load(std::memory_order_acquire);
        const std::size_t ready = state & ~kFinished;
        for (; done < ready; ++done) {
            // The spectrum is taken before the filter changes the values.
            if (done % kDecoderShare != 0)
                FindPeaks(done);
            FilterTriggerBlock(Block(done), filter_, range_);
            filtered_.store(done + 1, std::memory_order_release);
            filtered_.notify_one();
        }
        if ((state & kFinished) != 0)
            return;
        // Sleeps until ready_ differs from this snapshot.
        ready_.wait(state, std::memory_order_acquire);
    }
}

} // namespace joltscope
