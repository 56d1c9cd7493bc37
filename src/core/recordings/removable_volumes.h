// Finds the mounted volumes that sit on cards and sticks the user can pull out.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace joltscope {

// True when the block device major:minor, or the disk it is a partition of, carries the
// removable flag or hangs off a USB or MMC bus (SD cards in built-in readers often report
// the flag as 0). Devices that sysfs does not know are not removable.
bool IsRemovableBlockDevice(const std::filesystem::path& systemRoot, unsigned major,
                            unsigned minor);

// Folders where removable block devices are mounted, each once, sorted by mount point.
// systemRoot is "/" normally; mount points are taken below it. Empty when the mount table
// cannot be read.
std::optional<std::vector<std::filesystem::path>>
ListRemovableVolumes(const std::filesystem::path& systemRoot);

} // namespace joltscope
