/*
 * Lays out a fake system root under root_ for volume-scan tests. Each disk gets a device folder
 * under a PCI path that depends on its bus, with subsystem symlinks along the way. It also gets a
 * dev file holding major:minor and a sys/dev/block link back to that folder. Partitions are nested
 * inside their disk's folder. SetMounts writes proc/self/mountinfo, and the constructor writes an
 * empty table, so that file exists before any disk is added.
 */
#include "support/system_root_fixture.h"

#include <fstream>
#include <stdexcept>

namespace joltscope::testing {
namespace fs = std::filesystem;
namespace {

// Shared parents (a controller with two disks) are linked once.
void Link(const fs::path& link, const fs::path& target) {
    // Skipping a link that already exists makes repeated calls for a shared parent harmless;
    // create_symlink would throw on an existing link.
    if (fs::is_symlink(link))
        return;
    fs::create_directories(link.parent_path());
    // The target is stored relative to the link's folder, so resolving the link stays inside the
    // test folder.
    fs::create_symlink(fs::relative(target, link.parent_path()), link);
}

// Applies the octal escapes used in mountinfo, so "/media/CARD A" is written as
// "/media/CARD\040A". The backslash itself is escaped too, which keeps decoding unambiguous. All
// other characters pass through unchanged.
std::string EscapeMountPoint(const std::string& mountPoint) {
    std::string escaped;
    for (char c : mountPoint) {
        switch (c) {
        case ' ':
            escaped += "\\040";
            break;
        case '\t':
            escaped += "\\011";
            break;
        case '\n':
            escaped += "\\012";
            break;
        case '\\':
            escaped += "\\134";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

void WriteTextFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Flushing and checking here turns a failed write into an exception instead of a silently
    // short file.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

SystemRootFixture::SystemRootFixture(fs::path root)
    : root_(std::move(root)) {
    SetMounts({});
}

void SystemRootFixture::AddDisk(const std::string& name, unsigned major, unsigned minor, Bus bus,
                                bool removableFlag) {
    const fs::path busRoot = root_ / "sys/bus";
    const fs::path pci = root_ / "sys/devices/pci0000:00";
    // Each disk takes its own port number, so two disks on the same bus get separate device paths
    // under a shared controller.
    const std::string port = std::to_string(nextPort_++);
    fs::path parent;
    switch (bus) {
    case Bus::Usb: {
        const fs::path controller = pci / "0000:00:14.0";
        const fs::path usbDevice = controller / "usb1" / ("1-" + port);
        const fs::path usbInterface = usbDevice / ("1-" + port + ":1.0");
        const fs::path host = usbInterface / ("host" + port);
        // For port 1 this gives .../0000:00:14.0/usb1/1-1/1-1:1.0/host1/target1:0:0/1:0:0:0.
        parent = host / ("target" + port + ":0:0") / (port + ":0:0:0");
        Link(controller / "subsystem", busRoot / "pci");
        Link(controller / "usb1/subsystem", busRoot / "usb");
        Link(usbDevice / "subsystem", busRoot / "usb");
        Link(usbInterface / "subsystem", busRoot / "usb");
        Link(host / "subsystem", busRoot / "scsi");
        Link(parent / "subsystem", busRoot / "scsi");
        break;
    }
    case Bus::Mmc: {
        const fs::path controller = pci / "0000:00:1e.6";
        const fs::path host = controller / "mmc_host" / ("mmc" + port);
        // For port 2 this gives .../0000:00:1e.6/mmc_host/mmc2/mmc2:0001.
        parent = host / ("mmc" + port + ":0001");
        Link(controller / "subsystem", busRoot / "pci");
        Link(host / "subsystem", root_ / "sys/class/mmc_host");
        Link(parent / "subsystem", busRoot / "mmc");
        break;
    }
    case Bus::Pci: {
        const fs::path controller = pci / ("0000:00:0" + port + ".0");
        parent = controller / ("virtio" + port);
        Link(controller / "subsystem", busRoot / "pci");
        Link(parent / "subsystem", busRoot / "virtio");
        break;
    }
    }
    const fs::path disk = parent / "block" / name;
    WriteTextFile(disk / "removable", removableFlag ? "1\n" : "0\n");
    Link(disk / "subsystem", root_ / "sys/class/block");
    // Remembers the disk's folder for AddPartition. Adding a second disk with the same name
    // replaces the first entry.
    disks_[name] = AddDeviceLink(disk, major, minor);
}

void SystemRootFixture::AddPartition(const std::string& disk, const std::string& name,
                                     unsigned major, unsigned minor) {
    // at() throws std::out_of_range when no disk of that name was added before.
    const fs::path partition = disks_.at(disk) / name;
    WriteTextFile(partition / "partition", "1\n");
    Link(partition / "subsystem", root_ / "sys/class/block");
    AddDeviceLink(partition, major, minor);
}

fs::path SystemRootFixture::AddDeviceLink(const fs::path& device, unsigned major, unsigned minor) {
    // For 8:1 this writes "8:1\n" to dev and links sys/dev/block/8:1 to the device folder.
    const std::string numbers = std::to_string(major) + ":" + std::to_string(minor);
    WriteTextFile(device / "dev", numbers + "\n");
    Link(root_ / "sys/dev/block" / numbers, device);
    return device;
}

void SystemRootFixture::SetMounts(const std::vector<Mount>& mounts) {
    std::string table;
    // Mount ids count up from 30, and each line reuses its id as its shared peer group. The first
    // line reads "30 1 8:1 / /media/CARD\040A rw,nosuid,nodev,relatime shared:30 - vfat
    // /dev/fixture rw".
    unsigned id = 30;
    for (const Mount& mount : mounts) {
        fs::create_directories(Folder(mount.mountPoint));
        table += std::to_string(id) + " 1 " + std::to_string(mount.major) + ":" +
                 std::to_string(mount.minor) + " / " + EscapeMountPoint(mount.mountPoint) +
                 " rw,nosuid,nodev,relatime shared:" + std::to_string(id) + " - " + mount.fsType +
                 " /dev/fixture rw\n";
        ++id;
    }
    const fs::path tablePath = root_ / "proc/self/mountinfo";
    const fs::path next = root_ / "proc/self/mountinfo.next";
    // Writing to a side file and renaming it over the table means a reader sees either the old
    // table or the new one, never half of one.
    WriteTextFile(next, table);
    fs::rename(next, tablePath);
}

fs::path SystemRootFixture::Folder(const std::string& mountPoint) const {
    // relative_path drops the leading "/". Without that, appending an absolute path would replace
    // root_ instead of going below it.
    return root_ / fs::path(mountPoint).relative_path();
}

} // namespace joltscope::testing
