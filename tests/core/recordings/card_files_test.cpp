/*
 * Exercises the card folder helpers on a temporary folder. ListVolumeFiles returns the sorted
 * names of the plain files directly in a folder. DeleteCardFile removes one entry and returns
 * whether it did; it refuses a real folder but removes a link, even a link to a folder.
 */
#include <gtest/gtest.h>

#include "core/recordings/card_files.h"
#include "support/system_root_fixture.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteTextFile;

TEST(ListVolumeFiles, ListsTheOrdinaryFilesOfTheRootByName) {
    TempDir dir;
    const fs::path card = dir / "card";
    for (const char* name : {"B.BIN", "a.BIN", "notes.txt", "NOEXT", ".hidden.BIN", "._A.BIN"})
        WriteTextFile(card / name, "x");
    WriteTextFile(card / "DATA/inner.BIN", "x");
    WriteTextFile(dir / "outside.BIN", "x");
    fs::create_symlink(dir / "outside.BIN", card / "link.BIN");
    fs::create_symlink(card / "missing", card / "broken.BIN");

    // Byte order puts capitals first. Names starting with a dot, the subfolder and both links are
    // left out, even the link whose target is a real file.
    const std::vector<std::string> expected = {"B.BIN", "NOEXT", "a.BIN", "notes.txt"};
    EXPECT_EQ(ListVolumeFiles(card), expected);
    // A folder that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(ListVolumeFiles(dir / "gone").empty());
}

TEST(DeleteCardFile, RemovesTheFileAndReportsWhatItCouldNotRemove) {
    TempDir dir;
    const fs::path card = dir / "card";
    WriteTextFile(card / "A.BIN", "x");
    EXPECT_TRUE(DeleteCardFile(card / "A.BIN"));
    EXPECT_FALSE(fs::exists(card / "A.BIN"));
    // Deleting the same path a second time reports false.
    EXPECT_FALSE(DeleteCardFile(card / "A.BIN")) << "already gone";

    WriteTextFile(card / "DATA/inner.BIN", "x");
    EXPECT_FALSE(DeleteCardFile(card / "DATA")) << "a folder is refused";
    EXPECT_TRUE(fs::exists(card / "DATA/inner.BIN"));
}

TEST(DeleteCardFile, RemovesALinkItselfAndNeverWhatItPointsTo) {
    TempDir dir;
    const fs::path card = dir / "card";
    WriteTextFile(dir / "home/report.BIN", "keep me");
    fs::create_directories(card);
    fs::create_symlink(dir / "home/report.BIN", card / "R.BIN");
    fs::create_symlink(dir / "home", card / "HOME");

    EXPECT_TRUE(DeleteCardFile(card / "R.BIN"));
    // HOME links to a folder, yet it is removed as a link, like R.BIN, and the folder it names
    // stays.
    EXPECT_TRUE(DeleteCardFile(card / "HOME"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(card / "R.BIN")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(card / "HOME")));
    EXPECT_TRUE(fs::exists(dir / "home/report.BIN"));
}

} // namespace
} // namespace joltscope
