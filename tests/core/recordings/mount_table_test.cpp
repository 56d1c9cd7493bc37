/*
 * Tests of turning mountinfo text into entries of device numbers, mount point and file system
 * type, undoing octal escapes in fields, and reading the table below a given system root.
 */
#include <gtest/gtest.h>

#include "core/recordings/mount_table.h"
#include "support/system_root_fixture.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::TempDir;

// The type is the first field after the lone "-", however many optional fields come before it; the
// root field, such as /sub, is not kept.
TEST(ParseMountInfo, ReadsDeviceMountPointAndTypeAroundTheOptionalFields) {
    const std::string table =
        "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
        "28 1 254:1 / / rw,relatime shared:1 - ext4 /dev/vda1 rw\n"
        "97 28 8:17 / /media/ann/CARD\\040A rw,nosuid shared:52 master:7 - vfat /dev/sdb1 rw\n"
        "98 28 179:1 /sub /mnt/tab\\011and\\134slash rw - exfat /dev/mmcblk0p1 rw\n";
    const std::vector<MountEntry> expected = {
        {0, 21, "/proc", "proc"},
        {254, 1, "/", "ext4"},
        {8, 17, "/media/ann/CARD A", "vfat"},
        {179, 1, "/mnt/tab\tand\\slash", "exfat"},
    };
    EXPECT_EQ(ParseMountInfo(table), expected);
}

// Lines with a non-numeric minor number or with no "-" separator are skipped; a last line without
// a newline is still read.
TEST(ParseMountInfo, SkipsMalformedLines) {
    const std::string table = "\n"
                              "garbage\n"
                              "30 1 8:x / /media/a rw - vfat /dev/sdb1 rw\n"
                              "31 1 8:1 / /media/b rw shared:1 vfat /dev/sdb1 rw\n"
                              "32 1 8:2 / /media/c rw - vfat /dev/sdc1 rw"; // no final newline
    const std::vector<MountEntry> expected = {{8, 2, "/media/c", "vfat"}};
    EXPECT_EQ(ParseMountInfo(table), expected);
}

// Only a backslash followed by three octal digits is decoded; a cut-short escape or one with 8 or
// 9 stays as written.
TEST(DecodeMountInfoField, UndoesOnlyThreeDigitOctalEscapes) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/media/CARD\\040A", "/media/CARD A"},
        {"\\134\\011\\012", "\\\t\n"},
        {"/a\\04", "/a\\04"},   // cut short at the end
        {"/a\\089", "/a\\089"}, // not octal
        {"/plain", "/plain"},
    };
    for (const auto& [field, decoded] : cases)
        EXPECT_EQ(DecodeMountInfoField(field), decoded) << field;
}

TEST(ReadMountTable, ReadsTheTableBelowTheSystemRootAndTellsWhenThereIsNone) {
    TempDir dir;
    // With nothing written under the root the result is empty, not an empty table.
    EXPECT_FALSE(ReadMountTable(dir.path()).has_value());
    testing::SystemRootFixture system(dir.path());
    system.SetMounts({{8, 1, "/media/stick"}});
    const auto table = ReadMountTable(dir.path());
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->size(), 1U);
    EXPECT_EQ(table->front().mountPoint, "/media/stick");
}

} // namespace
} // namespace joltscope
