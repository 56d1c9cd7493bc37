/*
 * Checks a list of recordings for values that reach a warning limit, spreading the files over
 * worker threads. Each worker takes the next file index from a shared atomic counter and reuses
 * one FileDesign. OrderedOutcomes collects the results under a mutex and reports them to the
 * caller in list order. After every thread joins, the files whose outcome is Match are returned in
 * list order.
 */
#include "core/selection/file_search.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/recordings/file_design.h"
#include "core/selection/warning_value.h"

namespace joltscope {
namespace {

struct FileResult {
    FileSearchOutcome outcome = FileSearchOutcome::NotDecoded;
    std::string reason;
};

FileResult SearchOne(FileDesign& design, const std::filesystem::path& path, float limit,
                     const std::atomic<bool>* cancel) {
    // Cancellation is checked before each file, so files not yet started end as NotDecoded with a
    // reason.
    if (cancel != nullptr && cancel->load())
        return {FileSearchOutcome::NotDecoded, "search cancelled"};
    RecordingHeader header;
    // The header probe separates unreadable files (ReadFailed, no reason) from files that can be
    // read but fail to decode.
    if (!ProbeHeader(path, header))
        return {FileSearchOutcome::ReadFailed, {}};
    if (!design.OpenFile(path, {}, cancel))
        return {FileSearchOutcome::NotDecoded, design.LastError().describe()};
    return {ReachesWarningValue(design, limit) ? FileSearchOutcome::Match
                                               : FileSearchOutcome::NoMatch,
            {}};
}

// Outcomes as files finish, told on in list order as soon as every earlier one is known.
class OrderedOutcomes {
public:
    OrderedOutcomes(std::size_t files, const FileSearchReport& report)
        : outcomes_(files)
        , report_(report) {}

    void Finished(std::size_t index, FileResult result) {
        std::lock_guard lock(mutex_);
        outcomes_[index] = std::move(result);
        // Reports the run of consecutive known outcomes starting at told_. If file 2 finishes
        // before files 0 and 1, it waits; once 0 and then 1 finish, 1 and 2 are reported together.
        // The callback runs under the lock, so its calls never overlap.
        while (told_ < outcomes_.size() && outcomes_[told_]) {
            if (report_)
                report_(told_, outcomes_[told_]->outcome, outcomes_[told_]->reason);
            ++told_;
        }
    }

    // Call only after every index has finished, since the optional is dereferenced.
    FileSearchOutcome At(std::size_t index) const { return outcomes_[index]->outcome; }

private:
    std::mutex mutex_;
    std::vector<std::optional<FileResult>> outcomes_;
    std::size_t told_ = 0;
    // Held by reference; the caller's report outlives the search.
    const FileSearchReport& report_;
};

} // namespace

std::vector<std::filesystem::path> SearchFiles(const std::vector<std::filesystem::path>& files,
                                               float limit, unsigned workers,
                                               const FileSearchReport& report,
                                               const std::atomic<bool>* cancel) {
    OrderedOutcomes outcomes(files.size(), report);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        FileDesign design; // every open starts afresh
        // next++ hands each index to exactly one worker, and a worker stops once the counter
        // passes the end.
        for (std::size_t i = next++; i < files.size(); i = next++)
            outcomes.Finished(i, SearchOne(design, files[i], limit, cancel));
    };
    {
        // With 4 workers and 2 files, one jthread starts and the calling thread is the second
        // worker. With no files, no thread starts and work finds nothing.
        const auto helpers = std::min<std::size_t>(std::max(workers, 1U), files.size());
        std::vector<std::jthread> threads;
        for (std::size_t i = 1; i < helpers; ++i)
            threads.emplace_back(work);
        // Leaving this block joins the jthreads, so every outcome is set before it is read.
        work();
    }
    std::vector<std::filesystem::path> matches;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (outcomes.At(i) == FileSearchOutcome::Match)
            matches.push_back(files[i]);
    }
    return matches;
}

unsigned FileSearchWorkers() {
    // hardware_concurrency may report 0; the clamp raises that to 1 and caps the count at 2.
    return std::clamp(std::thread::hardware_concurrency(), 1U, 2U);
}

} // namespace joltscope
