// A made-up system root for the volume scan: a mount table under proc/ and block devices
// under sys/, laid out as the kernel lays them out, inside a test folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace joltscope::testing {

class SystemRootFixture {
public:
    explicit SystemRootFixture(std::filesystem::path root);

    enum class Bus { Usb, Mmc, Pci };

    // A whole disk on the given bus whose "removable" file says removableFlag.
    void AddDisk(const std::string& name, unsigned major, unsigned minor, Bus bus,
                 bool removableFlag);
    // A partition of a disk added before.
    void AddPartition(const std::string& disk, const std::string& name, unsigned major,
                      unsigned minor);

    struct Mount {
        unsigned major = 0;
        unsigned minor = 0;
        std::string mountPoint; // as the kernel shows it, e.g. "/media/CARD A"
        std::string fsType = "vfat";
    };
    // Replaces the mount table in one step, as the kernel does, and creates each mount point.
    void SetMounts(const std::vector<Mount>& mounts);

    // The folder below the root where a mount point lives.
    std::filesystem::path Folder(const std::string& mountPoint) const;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path AddDeviceLink(const std::filesystem::path& device, unsigned major,
                                        unsigned minor);

    std::filesystem::path root_;
    std::map<std::string, std::filesystem::path> disks_;
    unsigned nextPort_ = 1;
};

// Writes text to a file, creating its folder.
void WriteTextFile(const std::filesystem::path& path, const std::string& text);

} // namespace joltscope::testing
