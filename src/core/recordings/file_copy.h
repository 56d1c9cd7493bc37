// Copies a recording off the card without ever leaving a half-written file behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace joltscope {

// True when both paths name the same file (device and inode, links resolved), whatever
// their text; false when either does not exist.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

enum class CopyResult {
    Copied,
    SourceUnreadable, // missing, not an ordinary file, or a read error (card pulled out)
    SourceChanged,    // the source did not deliver the size it had when the copy began
    TargetUnwritable, // the target folder refused the new file, or the disk is full
};

// Called after every chunk with the bytes copied so far and the source's size.
using CopyProgress = std::function<void(std::uint64_t copied, std::uint64_t total)>;

// Copies source into a temporary file in the target's folder, flushes it to the disk, checks
// its size and only then renames it over target. On any failure the temporary file is
// removed and an existing target stays as it was. The caller makes sure that source and
// target are not the same file.
CopyResult CopyFileSafely(const std::filesystem::path& source, const std::filesystem::path& target,
                          const CopyProgress& progress = {});

} // namespace joltscope
