/*
 * Checks the device config file functions: the password check, how ConfigFilePath adds the
 * extension, and WriteConfigFile and ReadConfigFile in a temporary folder, along with their
 * failures. A write must give a file of exactly kDeviceInfoSize bytes that reads back equal and
 * must replace a longer file whole. It must leave no other entry in the folder, even when it
 * fails. Reads must report a wrong size or a file that cannot be opened.
 */
#include "core/device/config_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/temp_dir.h"

namespace joltscope {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

DeviceInfo SomeRecorder() {
    DeviceInfo info;
    // The first time field, 3, is the seconds value that the write test expects as the file's
    // first four bytes.
    info.time = {3, 2, 10, 11, 6, 2015, {}};
    info.deviceName = MakeFixedText<kDeviceTextWidth>("JS-0001");
    info.triggerValue = 0x10;
    info.transport.driverName = MakeFixedText<20>("Li Wei");
    return info;
}

// Sorted so the comparison does not depend on the order in which the directory lists its entries.
std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ConfigFile, PasswordMustMatchWholeAndCaseSensitive) {
    EXPECT_TRUE(CheckPassword("vplm37"));
    // Only the exact text passes: empty, changed case, one character short or over, and a leading
    // space all fail.
    for (const char* wrong : {"", "VPLM37", "vplm3", "vplm377", " vplm37"})
        EXPECT_FALSE(CheckPassword(wrong)) << wrong;
}

TEST(ConfigFile, ConfigExtensionIsAddedOnlyToNamesWithout) {
    // The extension is added only when the name has none; another extension is kept, and a dot in
    // a folder name does not count.
    EXPECT_EQ(ConfigFilePath("/tmp/JS-0001"), fs::path("/tmp/JS-0001.config"));
    EXPECT_EQ(ConfigFilePath("/tmp/JS-0001.config"), fs::path("/tmp/JS-0001.config"));
    EXPECT_EQ(ConfigFilePath("/tmp/JS-0001.bak"), fs::path("/tmp/JS-0001.bak"));
    EXPECT_EQ(ConfigFilePath("/tmp/v1.2/name"), fs::path("/tmp/v1.2/name.config"));
}

TEST(ConfigFile, WrittenFileIsTheRecordAndReadsBack) {
    TempDir dir;
    const DeviceInfo info = SomeRecorder();
    ASSERT_EQ(WriteConfigFile(dir / "a.config", info), std::nullopt);
    const std::string bytes = ReadBytes(dir / "a.config");
    ASSERT_EQ(bytes.size(), kDeviceInfoSize);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x03\0\0\0", 4)); // the clock, second first
    const ConfigFileRead read = ReadConfigFile(dir / "a.config");
    ASSERT_EQ(read.status, ConfigFileRead::Status::Read);
    EXPECT_EQ(read.info, info);
    // The written file is the folder's only entry, so no other file is left beside it.
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"a.config"});
}

TEST(ConfigFile, AnExistingFileIsReplacedWhole) {
    TempDir dir;
    // A 4000-byte file already in place must shrink to the record size, not keep its tail.
    std::ofstream(dir / "a.config") << std::string(4000, 'x');
    ASSERT_EQ(WriteConfigFile(dir / "a.config", SomeRecorder()), std::nullopt);
    EXPECT_EQ(ReadBytes(dir / "a.config").size(), kDeviceInfoSize);
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"a.config"});
}

TEST(ConfigFile, AFailedWriteSaysWhyAndLeavesNothingBehind) {
    TempDir dir;
    // A folder with the target's name makes the write fail, and its contents stay as they were.
    fs::create_directories(dir / "taken.config");
    std::ofstream(dir / "taken.config" / "inside") << "kept";
    const auto problem = WriteConfigFile(dir / "taken.config", SomeRecorder());
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("cannot write"), std::string::npos) << *problem;
    EXPECT_EQ(ReadBytes(dir / "taken.config" / "inside"), "kept");
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"taken.config"});

    // A missing parent folder gives a different message.
    const auto noFolder = WriteConfigFile(dir / "missing" / "a.config", SomeRecorder());
    ASSERT_TRUE(noFolder.has_value());
    EXPECT_NE(noFolder->find("cannot create a file in"), std::string::npos) << *noFolder;
}

TEST(ConfigFile, OnlyFilesOfExactlyTheRecordSizeAreRead) {
    TempDir dir;
    // Sizes other than the record size, empty included, are refused, and read.size reports the
    // size found.
    for (const std::size_t size : {0UL, 234UL, 236UL}) {
        std::ofstream(dir / "f.config", std::ios::binary | std::ios::trunc)
            << std::string(size, '\0');
        const ConfigFileRead read = ReadConfigFile(dir / "f.config");
        EXPECT_EQ(read.status, ConfigFileRead::Status::WrongSize) << size;
        EXPECT_EQ(read.size, size);
    }
    const ConfigFileRead missing = ReadConfigFile(dir / "missing.config");
    EXPECT_EQ(missing.status, ConfigFileRead::Status::CannotOpen);
    EXPECT_NE(missing.reason.find("No such file"), std::string::npos) << missing.reason;
    // A folder cannot be opened as a config file.
    EXPECT_EQ(ReadConfigFile(dir.path()).status, ConfigFileRead::Status::CannotOpen);
}

} // namespace
} // namespace joltscope
