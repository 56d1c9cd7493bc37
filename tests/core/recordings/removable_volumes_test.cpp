/*
 * Tests removable-device detection against a fake system tree that SystemRootFixture writes under
 * a temporary directory. The tree holds disks and partitions with major:minor numbers, a bus and a
 * removable flag, and a mount table. IsRemovableBlockDevice is checked number by number.
 * ListRemovableVolumes is checked for which mount folders it returns and in what order, and for
 * returning no value when there is no mount table.
 */
#include <gtest/gtest.h>

#include "core/recordings/removable_volumes.h"
#include "support/system_root_fixture.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::SystemRootFixture;
using testing::TempDir;
using Bus = SystemRootFixture::Bus;

TEST(IsRemovableBlockDevice, DecidesByTheDiskFlagOrItsBus) {
    TempDir dir;
    SystemRootFixture system(dir.path());
    system.AddDisk("sdb", 8, 16, Bus::Usb, true); // USB stick
    system.AddPartition("sdb", "sdb1", 8, 17);
    system.AddDisk("sdc", 8, 32, Bus::Usb, false); // USB hard disk: flag 0, bus decides
    system.AddPartition("sdc", "sdc1", 8, 33);
    system.AddDisk("mmcblk0", 179, 0, Bus::Mmc, false); // SD card in a built-in reader
    system.AddPartition("mmcblk0", "mmcblk0p1", 179, 1);
    system.AddDisk("vda", 254, 0, Bus::Pci, false); // the system disk
    system.AddPartition("vda", "vda1", 254, 1);
    // sr0 gets no partition, so 11:0 is checked only as a whole disk.
    system.AddDisk("sr0", 11, 0, Bus::Pci, true); // an optical drive says removable

    const struct {
        unsigned major, minor;
        bool removable;
    } cases[] = {
        {8, 16, true},   {8, 17, true},   {8, 33, true}, {179, 0, true}, {179, 1, true},
        {254, 0, false}, {254, 1, false}, {11, 0, true}, {8, 99, false}, {0, 21, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsRemovableBlockDevice(dir.path(), c.major, c.minor), c.removable)
            << c.major << ":" << c.minor;
}

TEST(ListRemovableVolumes, ListsRemovableMountsOnceEachInMountPointOrder) {
    TempDir dir;
    SystemRootFixture system(dir.path());
    system.AddDisk("vda", 254, 0, Bus::Pci, false);
    system.AddPartition("vda", "vda1", 254, 1);
    system.AddDisk("sdb", 8, 16, Bus::Usb, true);
    system.AddPartition("sdb", "sdb1", 8, 17);
    system.AddDisk("mmcblk0", 179, 0, Bus::Mmc, false);
    system.AddPartition("mmcblk0", "mmcblk0p1", 179, 1);
    system.AddDisk("sdc", 8, 32, Bus::Usb, true);
    system.AddPartition("sdc", "sdc1", 8, 33);
    // The expected list leaves out the root disk, the major-0 file systems and /mnt/hidden, whose
    // last mount is a tmpfs. The two cards come out sorted by path, not in mount order.
    system.SetMounts({
        {254, 1, "/", "ext4"},
        {0, 21, "/proc", "proc"},
        {0, 30, "/run/user/1000", "tmpfs"},
        {8, 17, "/media/ann/G CARD"}, // mounted first, listed after E
        {179, 1, "/media/ann/E CARD", "exfat"},
        {8, 33, "/mnt/hidden"},
        {0, 31, "/mnt/hidden", "tmpfs"}, // covers the stick below it
    });
    const auto volumes = ListRemovableVolumes(dir.path());
    ASSERT_TRUE(volumes.has_value());
    // The expected paths come from system.Folder, so they point under the temporary root, just as
    // the returned folders do.
    const std::vector<std::filesystem::path> expected = {system.Folder("/media/ann/E CARD"),
                                                         system.Folder("/media/ann/G CARD")};
    EXPECT_EQ(*volumes, expected);
}

TEST(ListRemovableVolumes, TellsWhenTheMountTableCannotBeRead) {
    TempDir dir;
    // An empty directory has no mount table. That gives no value at all, which differs from an
    // empty list.
    EXPECT_FALSE(ListRemovableVolumes(dir.path()).has_value());
}

} // namespace
} // namespace joltscope
