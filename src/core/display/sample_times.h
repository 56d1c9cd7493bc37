// The times of a long series of samples, in milliseconds on the chart, kept as runs of evenly
// spaced times: a burst's samples lie one millisecond apart and periodic samples one interval
// apart, so millions of samples take a few runs per second instead of a time each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace joltscope {

class SampleTimes {
public:
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    // The time at `position` (< Size()).
    std::uint64_t operator[](std::size_t position) const;
    std::uint64_t Front() const { return (*this)[0]; }
    std::uint64_t Back() const { return (*this)[size_ - 1]; }

    // Adds a time after the last one, in any order.
    void Append(std::uint64_t milliseconds);
    // Adds `count` times one millisecond apart from `first` on, as many Appends would.
    void AppendMilliseconds(std::uint64_t first, std::size_t count);
    // True when no time is earlier than the one before it.
    bool Ascending() const;
    // Every time, one after another.
    std::vector<std::uint64_t> ToVector() const;

    // For ascending times: the position of the first time at or after `time` (Size() when
    // there is none).
    std::size_t FirstAtOrAfter(std::uint64_t time) const;

    void ShrinkToFit() { runs_.shrink_to_fit(); }
    // Memory held, in bytes.
    std::size_t Bytes() const { return runs_.capacity() * sizeof(Run); }

private:
    // From position `first` up to the next run: `repeat` times start, then `repeat` times
    // start + step, and so on (the last group can be shorter). Step is 0 while the run holds a
    // single time.
    struct Run {
        std::size_t first = 0;
        std::uint64_t start = 0;
        std::uint32_t step = 0;
        std::uint32_t repeat = 1;

        std::uint64_t TimeAt(std::size_t position) const;
    };

    bool Extend(Run& run, std::uint64_t milliseconds) const;
    void StartRun(std::uint64_t milliseconds);
    std::size_t EndOf(std::size_t run) const;
    std::uint64_t LastOf(std::size_t run) const;

    std::vector<Run> runs_;
    std::size_t size_ = 0;
};

} // namespace joltscope
