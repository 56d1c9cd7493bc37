// The acceleration waves of one recording as the all-waves chart draws them: every sample in
// time order, the times kept once for all channels, with a minimum-maximum pyramid per channel.
// Burst samples are read where the recording keeps them, so drawing a recording costs no
// second copy of its millions of samples.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/display/min_max_pyramid.h"
#include "core/display/sample_times.h"
#include "core/recordings/data_point.h"

namespace joltscope {

class WaveTrace {
public:
    static constexpr int kChannels = 3; // X, Y, Z

    WaveTrace() = default;
    std::size_t Size() const { return times_.Size(); }
    bool Empty() const { return times_.Empty(); }
    // Milliseconds on the chart (time of day and days passed), ascending.
    const SampleTimes& Times() const { return times_; }
    // The value of `channel` at `position` (< Size()).
    float Value(int channel, std::size_t position) const;
    // Extremes of `channel` over the positions [begin, end).
    MinMax Extremes(int channel, std::size_t begin, std::size_t end) const;

    // The position of the first sample at or after `time` (Size() when there is none).
    std::size_t FirstAtOrAfter(std::uint64_t time) const { return times_.FirstAtOrAfter(time); }
    // The same for each of the `times`.
    void FirstAtOrAfter(std::span<const std::uint64_t> times,
                        std::vector<std::size_t>& positions) const;

    // Memory held, in bytes; samples read in place are not counted.
    std::size_t Bytes() const;

private:
    friend class WaveTraceBuilder;

    // From position `first` up to the next piece, the samples lie one after another from
    // sample `sample` on: of the recording's samples, or of the trace's own with kOwnSample.
    struct Piece {
        std::uint32_t first = 0;
        std::uint32_t sample = 0;
    };
    static constexpr std::uint32_t kOwnSample = std::uint32_t{1} << 31;

    // The piece that holds `position`.
    std::vector<Piece>::const_iterator PieceAt(std::size_t position) const;
    const TriggerSample* SamplesOf(const Piece& piece) const;
    std::size_t EndOf(std::vector<Piece>::const_iterator piece) const;
    MinMax Scan(int channel, std::size_t begin, std::size_t end) const;
    void BuildPyramids();

    SampleTimes times_;
    std::vector<Piece> pieces_;
    // The piece that holds the first sample of each block of MinMaxPyramid::kBaseBlock
    // samples, so a repaint finds pieces without searching them all.
    std::vector<std::uint32_t> pieceOfBlock_;
    const TriggerSample* recordingSamples_ = nullptr; // read in place
    std::vector<TriggerSample> ownSamples_;           // given by value
    std::array<MinMaxPyramid, kChannels> pyramids_;
};

// Collects samples in list order (off the UI thread if need be) and builds the trace.
class WaveTraceBuilder {
public:
    WaveTraceBuilder() = default;
    // With the samples of a recording, which AppendSamples reads in place: they must outlive
    // the trace.
    explicit WaveTraceBuilder(std::span<const TriggerSample> recordingSamples);

    // One sample, kept by the trace.
    void Append(std::uint64_t milliseconds, float x, float y, float z);
    // Samples of the recording, one millisecond apart from `milliseconds` on.
    void AppendSamples(std::uint64_t milliseconds, std::span<const TriggerSample> samples);
    // Puts the samples in time order (stable) and builds the pyramids.
    WaveTrace Build() &&;

private:
    void AddToPieces(std::uint32_t sample, std::size_t count);

    WaveTrace trace_;
    std::span<const TriggerSample> recordingSamples_;
};

} // namespace joltscope
