#include "core/display/wave_trace.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "core/common/vector_clones.h"
#include "core/display/time_order.h"

namespace joltscope {

namespace {

using BaseLevels = std::array<std::vector<MinMax>, WaveTrace::kChannels>;

// Adds samples [first, end), which lie within one base block, to that block of each channel.
// Built for the baseline processor and, where the processor has them, for 256-bit vector
// instructions: code of the baseline build runs several times slower on such processors after
// the window library has used their wide registers.
JOLTSCOPE_VECTOR_CLONES void
AddToBlock(const TriggerSample* samples, std::size_t count, std::size_t block, BaseLevels& base) {
    MinMax x = base[0][block];
    MinMax y = base[1][block];
    MinMax z = base[2][block];
    for (std::size_t i = 0; i < count; ++i) {
        x.Add(samples[i].x);
        y.Add(samples[i].y);
        z.Add(samples[i].z);
    }
    base[0][block] = x;
    base[1][block] = y;
    base[2][block] = z;
}

} // namespace

std::vector<WaveTrace::Piece>::const_iterator WaveTrace::PieceAt(std::size_t position) const {
    const std::size_t block = position / MinMaxPyramid::kBaseBlock;
    if (pieceOfBlock_.empty()) {
        const auto after =
            std::upper_bound(pieces_.begin(), pieces_.end(), position,
                             [](std::size_t p, const Piece& piece) { return p < piece.first; });
        return after - 1;
    }
    // From the piece of the block's first sample (or of the last block's, past the last full
    // block), on through the few pieces that may begin within the block.
    auto piece = pieces_.begin() + pieceOfBlock_[std::min(block, pieceOfBlock_.size() - 1)];
    while (piece + 1 != pieces_.end() && (piece + 1)->first <= position) {
        ++piece;
    }
    return piece;
}

const TriggerSample* WaveTrace::SamplesOf(const Piece& piece) const {
    return (piece.sample & kOwnSample) != 0 ? ownSamples_.data() + (piece.sample & ~kOwnSample)
                                            : recordingSamples_ + piece.sample;
}

std::size_t WaveTrace::EndOf(std::vector<Piece>::const_iterator piece) const {
    return piece + 1 != pieces_.end() ? (piece + 1)->first : Size();
}

float WaveTrace::Value(int channel, std::size_t position) const {
    const auto piece = PieceAt(position);
    return ChannelValue(SamplesOf(*piece)[position - piece->first], channel);
}

MinMax WaveTrace::Scan(int channel, std::size_t begin, std::size_t end) const {
    MinMax extremes;
    for (auto piece = PieceAt(begin); begin < end; ++piece) {
        const std::size_t stop = std::min(end, EndOf(piece));
        const TriggerSample* samples = SamplesOf(*piece) - piece->first;
        // The channel is chosen once per piece, not once per sample.
        const auto add = [&](auto value) {
            for (std::size_t position = begin; position < stop; ++position) {
                extremes.Add(value(samples[position]));
            }
        };
        switch (channel) {
        case 0:
            add([](const TriggerSample& sample) { return sample.x; });
            break;
        case 1:
            add([](const TriggerSample& sample) { return sample.y; });
            break;
        default:
            add([](const TriggerSample& sample) { return sample.z; });
            break;
        }
        begin = stop;
    }
    return extremes;
}

MinMax WaveTrace::Extremes(int channel, std::size_t begin, std::size_t end) const {
    return pyramids_[channel].Query(
        begin, end, [this, channel](std::size_t a, std::size_t b) { return Scan(channel, a, b); });
}

void WaveTrace::FirstAtOrAfter(std::span<const std::uint64_t> times,
                               std::vector<std::size_t>& positions) const {
    positions.resize(times.size());
    for (std::size_t k = 0; k < times.size(); ++k) {
        positions[k] = times_.FirstAtOrAfter(times[k]);
    }
}

std::size_t WaveTrace::Bytes() const {
    std::size_t bytes = times_.Bytes() + pieces_.capacity() * sizeof(Piece) +
                        pieceOfBlock_.capacity() * sizeof(std::uint32_t) +
                        ownSamples_.capacity() * sizeof(TriggerSample);
    for (const MinMaxPyramid& pyramid : pyramids_) {
        bytes += pyramid.Bytes();
    }
    return bytes;
}

// The base levels of all three channels in one pass over the samples; big traces in two
// halves side by side, as the pass reads every sample while the other processor is idle.
void WaveTrace::BuildPyramids() {
    constexpr std::size_t kBlock = MinMaxPyramid::kBaseBlock;
    constexpr std::size_t kBlocksWorthASecondThread = 1024; // 65,536 samples
    const std::size_t blocks = Size() / kBlock;
    BaseLevels base;
    for (std::vector<MinMax>& level : base) {
        level.resize(blocks);
    }
    std::vector<std::uint32_t> pieceOfBlock(blocks);
    const auto addBlocks = [&](std::size_t firstBlock, std::size_t endBlock) {
        if (firstBlock == endBlock) {
            return;
        }
        const std::size_t end = endBlock * kBlock;
        std::size_t position = firstBlock * kBlock;
        for (auto piece = PieceAt(position); position < end; ++piece) {
            const std::size_t pieceEnd = std::min(EndOf(piece), end);
            while (position < pieceEnd) {
                if (position % kBlock == 0) {
                    pieceOfBlock[position / kBlock] =
                        static_cast<std::uint32_t>(piece - pieces_.begin());
                }
                const std::size_t stop = std::min(pieceEnd, (position / kBlock + 1) * kBlock);
                AddToBlock(SamplesOf(*piece) + (position - piece->first), stop - position,
                           position / kBlock, base);
                position = stop;
            }
        }
    };
    const std::size_t half = blocks >= kBlocksWorthASecondThread ? blocks / 2 : 0;
    std::thread firstHalf;
    if (half > 0) {
        try {
            firstHalf = std::thread(addBlocks, 0, half);
        } catch (const std::system_error&) {
            addBlocks(0, half); // no thread to be had: one after the other
        }
    }
    addBlocks(half, blocks);
    if (firstHalf.joinable()) {
        firstHalf.join();
    }
    for (int channel = 0; channel < kChannels; ++channel) {
        pyramids_[channel] = MinMaxPyramid(std::move(base[channel]));
    }
    pieceOfBlock_ = std::move(pieceOfBlock);
}

WaveTraceBuilder::WaveTraceBuilder(std::span<const TriggerSample> recordingSamples)
    : recordingSamples_(recordingSamples) {
    trace_.recordingSamples_ = recordingSamples.data();
}

// Pieces and positions are counted in 32 bits, as trigger samples are; a trace that large
// would not fit in memory.
void WaveTraceBuilder::AddToPieces(std::uint32_t sample, std::size_t count) {
    const std::size_t position = trace_.times_.Size();
    if (position + count > std::numeric_limits<std::uint32_t>::max()) {
        throw std::bad_alloc();
    }
    std::vector<WaveTrace::Piece>& pieces = trace_.pieces_;
    const bool goesOn =
        !pieces.empty() && pieces.back().sample + (position - pieces.back().first) == sample;
    if (!goesOn) {
        pieces.push_back({static_cast<std::uint32_t>(position), sample});
    }
}

void WaveTraceBuilder::Append(std::uint64_t milliseconds, float x, float y, float z) {
    std::vector<TriggerSample>& own = trace_.ownSamples_;
    if (own.size() >= WaveTrace::kOwnSample) {
        throw std::bad_alloc();
    }
    AddToPieces(WaveTrace::kOwnSample | static_cast<std::uint32_t>(own.size()), 1);
    own.push_back({x, y, z, 0, 0});
    trace_.times_.Append(milliseconds);
}

void WaveTraceBuilder::AppendSamples(std::uint64_t milliseconds,
                                     std::span<const TriggerSample> samples) {
    if (samples.empty()) {
        return;
    }
    const auto first = static_cast<std::size_t>(samples.data() - recordingSamples_.data());
    if (samples.data() < recordingSamples_.data() ||
        first + samples.size() > recordingSamples_.size()) {
        throw std::out_of_range("samples outside the recording's samples");
    }
    if (first + samples.size() >= WaveTrace::kOwnSample) {
        throw std::bad_alloc();
    }
    AddToPieces(static_cast<std::uint32_t>(first), samples.size());
    trace_.times_.AppendMilliseconds(milliseconds, samples.size());
}

namespace {

// The stretches that put the times in order, with the times laid out in that order. The list
// of every time lives only in here, while the stretches are found.
std::vector<Stretch> PutInTimeOrder(SampleTimes& times) {
    const std::vector<std::uint64_t> listed = times.ToVector();
    std::vector<Stretch> stretches = TimeOrderStretches(listed);
    SampleTimes ordered;
    for (const Stretch& stretch : stretches) {
        for (std::size_t i = stretch.begin; i < stretch.begin + stretch.count; ++i) {
            ordered.Append(listed[i]);
        }
    }
    times = std::move(ordered);
    return stretches;
}

} // namespace

WaveTrace WaveTraceBuilder::Build() && {
    WaveTrace trace = std::move(trace_);
    trace_ = WaveTrace();
    if (!trace.times_.Ascending()) {
        // Lay the pieces out in the order of the stretches, cut where a stretch ends.
        const std::vector<Stretch> stretches = PutInTimeOrder(trace.times_);
        std::vector<WaveTrace::Piece> ordered;
        std::size_t position = 0;
        for (const Stretch& stretch : stretches) {
            std::size_t from = stretch.begin;
            const std::size_t to = stretch.begin + stretch.count;
            for (auto piece = trace.PieceAt(from); from < to; ++piece) {
                const std::size_t stop = std::min(to, trace.EndOf(piece));
                ordered.push_back(
                    {static_cast<std::uint32_t>(position),
                     piece->sample + static_cast<std::uint32_t>(from - piece->first)});
                position += stop - from;
                from = stop;
            }
        }
        trace.pieces_ = std::move(ordered);
    }
    trace.times_.ShrinkToFit();
    trace.pieces_.shrink_to_fit();
    trace.ownSamples_.shrink_to_fit();
    trace.BuildPyramids();
    return trace;
}

} // namespace joltscope
