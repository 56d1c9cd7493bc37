#include "core/display/sample_times.h"

#include <algorithm>
#include <limits>

namespace joltscope {

std::uint64_t SampleTimes::Run::TimeAt(std::size_t position) const {
    return start + std::uint64_t{(position - first) / repeat} * step;
}

std::size_t SampleTimes::EndOf(std::size_t run) const {
    return run + 1 < runs_.size() ? runs_[run + 1].first : size_;
}

std::uint64_t SampleTimes::LastOf(std::size_t run) const {
    return runs_[run].TimeAt(EndOf(run) - 1);
}

std::uint64_t SampleTimes::operator[](std::size_t position) const {
    // The last run that begins at or before the position.
    const auto after =
        std::upper_bound(runs_.begin(), runs_.end(), position,
                         [](std::size_t p, const Run& run) { return p < run.first; });
    return (after - 1)->TimeAt(position);
}

void SampleTimes::Append(std::uint64_t milliseconds) {
    if (runs_.empty() || !Extend(runs_.back(), milliseconds)) {
        StartRun(milliseconds);
    }
    ++size_;
}

void SampleTimes::AppendMilliseconds(std::uint64_t first, std::size_t count) {
    // Two times settle the run they go on; a run one millisecond apart then takes the rest
    // at once.
    const std::size_t settling = std::min<std::size_t>(count, 2);
    for (std::size_t k = 0; k < settling; ++k) {
        Append(first + k);
    }
    if (count > settling && runs_.back().step == 1 && runs_.back().repeat == 1 &&
        runs_.back().TimeAt(size_ - 1) == first + 1) {
        size_ += count - settling;
        return;
    }
    for (std::size_t k = settling; k < count; ++k) {
        Append(first + k);
    }
}

// A time equal to the run's last time, when the run has no room for it, takes the run's last
// group of times into a run of its own that repeats each time once more: so bursts that share
// a second, merged by millisecond, take one run.
void SampleTimes::StartRun(std::uint64_t milliseconds) {
    if (!runs_.empty() && runs_.back().step != 0 && milliseconds == LastOf(runs_.size() - 1)) {
        const Run& run = runs_.back();
        const std::size_t group = (size_ - run.first - 1) % run.repeat + 1;
        runs_.push_back({size_ - group, milliseconds, 0, static_cast<std::uint32_t>(group + 1)});
        return;
    }
    runs_.push_back({size_, milliseconds, 0, 1});
}

// While the run holds one time, takes that time again or any later one, which sets the step;
// after that, only the time the run has next.
bool SampleTimes::Extend(Run& run, std::uint64_t milliseconds) const {
    if (run.step == 0) {
        if (milliseconds == run.start) {
            ++run.repeat;
            return true;
        }
        // Steps of more than 49 days, never met within a trip, start a run of their own.
        if (milliseconds > run.start &&
            milliseconds - run.start <= std::numeric_limits<std::uint32_t>::max()) {
            run.step = static_cast<std::uint32_t>(milliseconds - run.start);
            return true;
        }
        return false;
    }
    const std::uint64_t next =
        run.start + std::uint64_t{(size_ - run.first) / run.repeat} * std::uint64_t{run.step};
    return milliseconds == next;
}

bool SampleTimes::Ascending() const {
    // Within a run times never fall, so only where runs meet can a time go back.
    for (std::size_t run = 1; run < runs_.size(); ++run) {
        if (runs_[run].start < LastOf(run - 1)) {
            return false;
        }
    }
    return true;
}

std::vector<std::uint64_t> SampleTimes::ToVector() const {
    std::vector<std::uint64_t> times;
    times.reserve(size_);
    for (std::size_t run = 0; run < runs_.size(); ++run) {
        for (std::size_t position = runs_[run].first; position < EndOf(run); ++position) {
            times.push_back(runs_[run].TimeAt(position));
        }
    }
    return times;
}

std::size_t SampleTimes::FirstAtOrAfter(std::uint64_t time) const {
    // Runs begin in ascending order of time: the answer is the first position of the first run
    // that begins at or after `time`, unless the run before it reaches `time` first.
    const auto later =
        std::lower_bound(runs_.begin(), runs_.end(), time,
                         [](const Run& run, std::uint64_t t) { return run.start < t; });
    const auto run = static_cast<std::size_t>(later - runs_.begin());
    if (run == 0) {
        return 0;
    }
    const Run& before = runs_[run - 1];
    if (time > LastOf(run - 1)) {
        return EndOf(run - 1);
    }
    // The run's times rise by one step every `repeat` positions.
    const std::uint64_t steps = (time - before.start + before.step - 1) / before.step;
    return before.first + static_cast<std::size_t>(steps) * before.repeat;
}

} // namespace joltscope
