/*
 * Tests CopyFileSafely, which copies one file to a target path, reports progress and returns a
 * CopyResult, and also tests IsSameFile. A finished copy matches byte for byte, replaces an
 * existing target and keeps the source's modification time. A failed copy leaves the target folder
 * exactly as it was, with any older target untouched and no partial file. IsSameFile compares the
 * files two paths reach, not the path texts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/recordings/file_copy.h"
#include "support/system_root_fixture.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteTextFile;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Bytes that differ from position to position, larger than one copy chunk.
std::string Recording(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 251);
    return bytes;
}

std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The names are sorted so tests can compare them with an exact list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(CopyFileSafely, CopiesByteForByteOverAnExistingFileAndKeepsTheTime) {
    TempDir dir;
    const std::string bytes = Recording(300'000);
    WriteTextFile(dir / "card/A.BIN", bytes);
    WriteTextFile(dir / "saved/A.BIN", "older copy");
    // Moves the source's time 30 hours back, so a target stamped with the time of the copy itself
    // would fail the check below.
    const auto recorded = fs::last_write_time(dir / "card/A.BIN") - std::chrono::hours(30);
    fs::last_write_time(dir / "card/A.BIN", recorded);

    std::uint64_t lastCopied = 0;
    std::uint64_t lastTotal = 0;
    const auto result = CopyFileSafely(dir / "card/A.BIN", dir / "saved/A.BIN",
                                       [&](std::uint64_t copied, std::uint64_t total) {
                                           // Each report must move forward, and the last one must
                                           // equal the file size.
                                           EXPECT_GT(copied, lastCopied);
                                           lastCopied = copied;
                                           lastTotal = total;
                                       });
    EXPECT_EQ(result, CopyResult::Copied);
    EXPECT_EQ(ReadFile(dir / "saved/A.BIN"), bytes);
    EXPECT_EQ(fs::last_write_time(dir / "saved/A.BIN"), recorded);
    EXPECT_EQ(lastCopied, bytes.size());
    EXPECT_EQ(lastTotal, bytes.size());
    // Only the target remains, so no temporary file is left in the folder.
    EXPECT_EQ(FolderNames(dir / "saved"), std::vector<std::string>{"A.BIN"});
}

// The card pulled out mid-copy: the source delivers fewer bytes than it had.
TEST(CopyFileSafely, ASourceThatShrinksMidCopyFailsAndLeavesTheTargetFolderAsItWas) {
    for (const bool targetExists : {true, false}) {
        SCOPED_TRACE(targetExists ? "over an existing file" : "into an empty folder");
        TempDir dir;
        WriteTextFile(dir / "card/A.BIN", Recording(300'000));
        fs::create_directories(dir / "saved");
        if (targetExists)
            WriteTextFile(dir / "saved/A.BIN", "older copy");

        const auto result = CopyFileSafely(
            dir / "card/A.BIN", dir / "saved/A.BIN",
            [&](std::uint64_t, std::uint64_t) { fs::resize_file(dir / "card/A.BIN", 1000); });
        EXPECT_EQ(result, CopyResult::SourceChanged);
        if (targetExists) {
            EXPECT_EQ(ReadFile(dir / "saved/A.BIN"), "older copy");
            EXPECT_EQ(FolderNames(dir / "saved"), std::vector<std::string>{"A.BIN"});
        } else {
            // With no earlier target, a failed copy leaves the folder empty.
            EXPECT_TRUE(FolderNames(dir / "saved").empty());
        }
    }
}

TEST(CopyFileSafely, RefusesWhatItCannotReadOrWrite) {
    TempDir dir;
    WriteTextFile(dir / "card/A.BIN", "recording");
    WriteTextFile(dir / "card/DATA/inner", "x");
    WriteTextFile(dir / "saved/old", "x");
    fs::create_directories(dir / "saved/A.BIN");

    // A missing source and a folder as source cannot be read. A missing target folder, and a
    // folder that already holds the target's name, cannot be written to.
    const struct {
        const char* source;
        const char* target;
        CopyResult result;
    } cases[] = {
        {"card/missing.BIN", "saved/m.BIN", CopyResult::SourceUnreadable},
        {"card/DATA", "saved/DATA", CopyResult::SourceUnreadable},
        {"card/A.BIN", "no-such-folder/A.BIN", CopyResult::TargetUnwritable},
        {"card/A.BIN", "saved/A.BIN", CopyResult::TargetUnwritable}, // a folder has the name
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CopyFileSafely(dir / c.source, dir / c.target), c.result) << c.source;
        // After every refusal the saved folder still holds just A.BIN and old.
        EXPECT_EQ(FolderNames(dir / "saved"), (std::vector<std::string>{"A.BIN", "old"}));
    }
}

TEST(IsSameFile, ComparesFilesNotPathTexts) {
    TempDir dir;
    WriteTextFile(dir / "card/A.BIN", "recording");
    WriteTextFile(dir / "card/B.BIN", "recording");
    fs::create_symlink(dir / "card", dir / "card-link");
    fs::create_hard_link(dir / "card/A.BIN", dir / "hard.BIN");

    // Paths count as the same file when they pass through .. and ., go through a linked folder, or
    // reach a hard link. They do not when they are two files with the same bytes, or when one path
    // does not exist.
    EXPECT_TRUE(IsSameFile(dir / "card/A.BIN", dir / "card/../card/./A.BIN"));
    EXPECT_TRUE(IsSameFile(dir / "card/A.BIN", dir / "card-link/A.BIN"));
    EXPECT_TRUE(IsSameFile(dir / "card/A.BIN", dir / "hard.BIN"));
    EXPECT_FALSE(IsSameFile(dir / "card/A.BIN", dir / "card/B.BIN")) << "same bytes, two files";
    EXPECT_FALSE(IsSameFile(dir / "card/A.BIN", dir / "saved/A.BIN"));
}

} // namespace
} // namespace joltscope
