// The kernel's table of mounts (/proc/self/mountinfo), read as plain records.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace joltscope {

struct MountEntry {
    unsigned major = 0; // block device of the mount; 0 for mounts without one (tmpfs, proc…)
    unsigned minor = 0;
    std::filesystem::path mountPoint; // as the mounting process sees it, escapes decoded
    std::string fsType;

    bool operator==(const MountEntry&) const = default;
};

// One entry per well-formed line, in the table's order; malformed lines are skipped.
std::vector<MountEntry> ParseMountInfo(std::string_view text);

// Undoes the kernel's octal escapes (\040 for a space, \011, \012, \134) of a path field.
std::string DecodeMountInfoField(std::string_view field);

// The mount table of the system whose root is systemRoot ("/" normally, a fixture tree in
// tests); empty when the table cannot be read.
std::optional<std::vector<MountEntry>> ReadMountTable(const std::filesystem::path& systemRoot);

// Where the mount table lives below systemRoot.
std::filesystem::path MountTablePath(const std::filesystem::path& systemRoot);

} // namespace joltscope
