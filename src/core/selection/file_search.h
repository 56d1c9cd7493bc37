// The search of recordings by value: each file is decoded completely and matches when its
// acceleration extremes reach the warning value (ReachesWarningValue). Several files are
// decoded at once, each in a model of its own; outcomes are told and results listed in the
// order of the files.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace joltscope {

enum class FileSearchOutcome {
    ReadFailed, // missing, too short or not a recording
    NotDecoded, // a recording that could not be decoded
    NoMatch,
    Match,
};

// Told once per file, in list order, from one of the search's threads at a time; reason says
// why a recording was not decoded.
using FileSearchReport =
    std::function<void(std::size_t index, FileSearchOutcome outcome, const std::string& reason)>;

// Returns the matching files in list order. workers files are decoded at once (at least
// one); the calling thread is one of them. When cancel is set, files not yet started are
// not read and are told as NotDecoded.
std::vector<std::filesystem::path> SearchFiles(const std::vector<std::filesystem::path>& files,
                                               float limit, unsigned workers,
                                               const FileSearchReport& report = {},
                                               const std::atomic<bool>* cancel = nullptr);

// Decodes at once, for this machine: two when it has two cores or more.
unsigned FileSearchWorkers();

} // namespace joltscope
