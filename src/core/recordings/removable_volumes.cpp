#include "core/recordings/removable_volumes.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <system_error>

#include "core/recordings/mount_table.h"

namespace joltscope {
namespace fs = std::filesystem;
namespace {

bool FileSaysOne(const fs::path& file) {
    std::ifstream in(file);
    char flag = 0;
    return (in >> flag) && flag == '1';
}

bool IsInside(const fs::path& path, const fs::path& folder) {
    const auto [stop, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return stop == folder.end() && rest != path.end();
}

// Walks from the disk up through its parent devices; the first one that belongs to a USB or
// MMC bus (its "subsystem" link ends in bus/usb or bus/mmc) decides.
bool HangsOffRemovableBus(const fs::path& disk, const fs::path& devicesRoot) {
    for (fs::path device = disk; IsInside(device, devicesRoot); device = device.parent_path()) {
        std::error_code error;
        const fs::path subsystem = fs::read_symlink(device / "subsystem", error);
        if (!error && (subsystem.filename() == "usb" || subsystem.filename() == "mmc"))
            return true;
    }
    return false;
}

fs::path VolumeFolder(const fs::path& systemRoot, const fs::path& mountPoint) {
    const fs::path inside = mountPoint.relative_path();
    return inside.empty() ? systemRoot : systemRoot / inside;
}

} // namespace

bool IsRemovableBlockDevice(const fs::path& systemRoot, unsigned major, unsigned minor) {
    std::error_code error;
    const fs::path link =
        systemRoot / "sys/dev/block" / (std::to_string(major) + ":" + std::to_string(minor));
    fs::path device = fs::canonical(link, error);
    if (error)
        return false;
    const fs::path disk = fs::exists(device / "partition", error) ? device.parent_path() : device;
    if (FileSaysOne(disk / "removable"))
        return true;
    const fs::path devicesRoot = fs::weakly_canonical(systemRoot / "sys/devices", error);
    return !error && HangsOffRemovableBus(disk, devicesRoot);
}

std::optional<std::vector<fs::path>> ListRemovableVolumes(const fs::path& systemRoot) {
    const auto table = ReadMountTable(systemRoot);
    if (!table)
        return std::nullopt;
    // A later mount on the same point hides the earlier one; the map also sorts the points.
    std::map<fs::path, const MountEntry*> visible;
    for (const MountEntry& entry : *table)
        visible[entry.mountPoint] = &entry;
    std::vector<fs::path> volumes;
    for (const auto& [mountPoint, entry] : visible) {
        if (IsRemovableBlockDevice(systemRoot, entry->major, entry->minor))
            volumes.push_back(VolumeFolder(systemRoot, mountPoint));
    }
    return volumes;
}

} // namespace joltscope
